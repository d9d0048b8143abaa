#include "engine/io/Preferences.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "tests/support/TestApp.h"

namespace engine::io {
namespace {

class PreferencesTest : public DataFolderTest {
  protected:
    std::filesystem::path db() const { return folder_.path() / "prefs.db"; }
};

TEST_F(PreferencesTest, MissingKeysReadAsZeroOrEmptyAndPresenceIsAFlag) {
    Preferences prefs(db());
    EXPECT_EQ(prefs.getInt("Totalcoin"), 0);
    EXPECT_EQ(prefs.getFloat("InstallVersion"), 0.0f);
    EXPECT_EQ(prefs.getString("anzhuandate"), "");
    EXPECT_EQ(prefs.getInt("launch", 7), 7);
    EXPECT_FALSE(prefs.hasKey("HaveShowInterstitial"));
    prefs.setInt("HaveShowInterstitial", 1);
    EXPECT_TRUE(prefs.hasKey("HaveShowInterstitial"));
    prefs.deleteKey("HaveShowInterstitial");
    EXPECT_FALSE(prefs.hasKey("HaveShowInterstitial"));
}

TEST_F(PreferencesTest, ValuesKeepTheirTypes) {
    Preferences prefs(db());
    prefs.setInt("i", -42);
    prefs.setFloat("f", 4.1f);
    prefs.setString("s", "Ünïcödé ภาษาไทย");
    // Reading a key as another type gives the fallback, as the platform store does.
    EXPECT_EQ(prefs.getInt("f"), 0);
    EXPECT_EQ(prefs.getString("i", "none"), "none");
    EXPECT_EQ(prefs.getFloat("s", -1.0f), -1.0f);
    prefs.setString("i", "now text");
    EXPECT_EQ(prefs.getInt("i"), 0);
    EXPECT_EQ(prefs.getString("i"), "now text");
}

TEST_F(PreferencesTest, OnlySavedChangesSurviveAReopen) {
    {
        Preferences prefs(db());
        prefs.setInt("coins", 100);
        prefs.setFloat("version", 4.1f);
        prefs.setString("language", "it's; DROP TABLE preferences; --");
        prefs.setInt("gone", 1);
        EXPECT_TRUE(prefs.dirty());
        EXPECT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.dirty());
        prefs.deleteKey("gone");
        prefs.setInt("coins", 200);
        EXPECT_TRUE(prefs.commitIfDirty());
        prefs.setInt("coins", 300);  // never saved
    }
    Preferences prefs(db());
    EXPECT_EQ(prefs.getInt("coins"), 200);
    EXPECT_FLOAT_EQ(prefs.getFloat("version"), 4.1f);
    EXPECT_EQ(prefs.getString("language"), "it's; DROP TABLE preferences; --");
    EXPECT_FALSE(prefs.hasKey("gone"));
}

TEST_F(PreferencesTest, SharedStoreLivesInTheDataFolder) {
    Preferences::shared().setInt("launch", 3);
    Preferences::shared().save();
    Preferences::reopenShared();
    EXPECT_EQ(Preferences::shared().getInt("launch"), 3);
    EXPECT_EQ(Preferences::shared().file(), folder_.path() / "preferences.db");
}

TEST_F(PreferencesTest, DamagedStoreIsMovedAsideAndStartsEmpty) {
    {
        std::ofstream out(db(), std::ios::binary);
        out << "this is not a database, just some bytes that landed where the store should be";
    }
    {
        testing_support::LogCapture log;
        Preferences prefs(db());
        EXPECT_EQ(log.count("damaged"), 1u);
        EXPECT_FALSE(prefs.hasKey("Totalcoin"));
        prefs.setInt("Totalcoin", 5);
        EXPECT_TRUE(prefs.save());
    }
    bool asideFound = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        asideFound |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    }
    EXPECT_TRUE(asideFound);
    EXPECT_EQ(Preferences(db()).getInt("Totalcoin"), 5);
}

TEST_F(PreferencesTest, TruncatedStoreIsMovedAside) {
    {
        Preferences prefs(db());
        for (int i = 0; i < 2000; ++i) prefs.setString("k" + std::to_string(i), std::string(100, 'v'));
        prefs.save();
    }
    // Closing folded the write-ahead log into the main file; cut that file in half.
    std::filesystem::resize_file(db(), std::filesystem::file_size(db()) / 2);
    testing_support::LogCapture log;
    Preferences prefs(db());
    EXPECT_EQ(log.count("damaged"), 1u);
    prefs.setInt("after", 1);
    EXPECT_TRUE(prefs.save());
}

// A store whose rows read but are out of key order passes the quick check, yet updates and deletions
// look keys up by that order and miss them: a deleted key came back at the next start. Its values
// move to a new store instead.
TEST_F(PreferencesTest, StoreWithRowsOutOfOrderKeepsItsValuesInANewStore) {
    {
        Preferences prefs(db());
        prefs.setInt("Totalcoin", 250);
        prefs.setString("language", "German");
        prefs.setString("nowL", "12");
        prefs.save();
    }
    // Rename "Totalcoin" in place to a key that sorts after the rows that follow it.
    std::string bytes;
    {
        std::ifstream in(db(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto at = bytes.find("Totalcoin");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 9, "zzzzzzzzz");
    std::ofstream(db(), std::ios::binary | std::ios::trunc) << bytes;
    {
        testing_support::LogCapture log;
        Preferences prefs(db());
        EXPECT_EQ(log.count("damaged"), 1u);
        EXPECT_EQ(prefs.getInt("zzzzzzzzz"), 250);
        EXPECT_EQ(prefs.getString("language"), "German");
        prefs.deleteKey("language");
        prefs.setString("nowL", "13");
        ASSERT_TRUE(prefs.save());
    }
    testing_support::LogCapture log;
    Preferences reopened(db());
    EXPECT_EQ(log.count("damaged"), 0u);
    EXPECT_FALSE(reopened.hasKey("language"));
    EXPECT_EQ(reopened.getString("nowL"), "13");
    EXPECT_EQ(reopened.getInt("zzzzzzzzz"), 250);
    bool asideFound = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
        asideFound |= entry.path().filename().string().starts_with("prefs.db.damaged-");
    }
    EXPECT_TRUE(asideFound);
}

// A writer process committing multi-key transactions is killed at random moments: every reopen
// must find one whole transaction, never a mix of two.
TEST_F(PreferencesTest, KilledWriterLeavesAWholeTransaction) {
    std::mt19937 random(12345);
    int lastRound = 0;
    const std::string file = db().string();  // built before fork: the child only calls exec
    for (int attempt = 0; attempt < 50; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::execl(PREFS_CRASH_WRITER, PREFS_CRASH_WRITER, file.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);

        Preferences prefs(db());
        const int round = prefs.getInt("round");
        EXPECT_GE(round, lastRound);
        lastRound = round;
        for (int k = 0; k < 50; ++k) ASSERT_EQ(prefs.getInt("key" + std::to_string(k)), round) << k;
        if (round == 0) {
            EXPECT_FALSE(prefs.hasKey("text"));
            continue;
        }
        EXPECT_EQ(prefs.getString("text"),
                  "round " + std::to_string(round) + std::string(static_cast<std::size_t>(round % 200), 'x'));
        EXPECT_EQ(prefs.hasKey("odd"), round % 2 == 1);
        if (round % 2 == 1) {
            EXPECT_EQ(prefs.getFloat("odd"), static_cast<float>(round));
        }
    }
    EXPECT_GT(lastRound, 0);
}

}  // namespace
}  // namespace engine::io
