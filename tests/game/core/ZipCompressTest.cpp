// The archive reader as the game uses it: password from the settings, failures logged, empty text.
#include <gtest/gtest.h>

#include "game/core/widgets/Generalfunction.h"
#include "game/core/words/ZipCompress.h"
#include "tests/game/core/WordDataFixture.h"

namespace {

using game::Generalfunction;
using game::ZipCompress;
using wordtest::WordDataTest;

using ZipCompressTest = WordDataTest;

// Writes archives into the fixture's assets folder and reads them back through the game's own
// reader, with good and bad input. The password travels through the settings file, so an archive
// opens only when both agree. On failure the callers get empty text or false, and the reason goes
// to the log.
TEST_F(ZipCompressTest, RoundTripOfStoredAndDeflatedArchives) {
    // Non-ASCII letters, CR LF and a long repetitive body that deflate really compresses.
    std::string text = "ÆØÅ-ÅÆ;ØÆ\r\nпривет-мир\n";
    // 2000 lines of 20 bytes make 40,000 bytes, more than deflate's 32 KiB window, so the reader
    // must cope with output longer than that.
    for (int i = 0; i < 2000; ++i) text += "ABCDEFG-BAD;CAB;FED\n";
    for (const bool deflate : {true, false}) {
        // Both rounds write to the same path; the second replaces the first archive.
        writeArchive("English/en_levelword", text, wordtest::kTestPassword, deflate);
        EXPECT_EQ(Generalfunction::readZipTxt("English/en_levelword"), text) << "deflate " << deflate;
    }
}

TEST_F(ZipCompressTest, WrongPasswordGivesEmptyTextAndItsLogLines) {
    // The in-game log list is filled only in test mode, and the exact line is checked there.
    game::ShareClass::TestMode = true;
    writeArchive("dailybonus", "ABC-CAB", "other1234");
    testing_support::LogCapture log;
    EXPECT_EQ(Generalfunction::readZipTxt("dailybonus"), "");
    EXPECT_TRUE(log.contains("get file faild"));
    ASSERT_EQ(game::testEvent::strlist.size(), 1u);
    EXPECT_EQ(game::testEvent::strlist[0], "[ZipUtility.UnzipFile]: entry \"words.txt\": wrong password");
}

TEST_F(ZipCompressTest, MissingResourceAndEmptyPathGiveEmptyText) {
    testing_support::LogCapture log;
    EXPECT_EQ(Generalfunction::readZipTxt("Cross/xx_levels"), "");
    EXPECT_TRUE(log.contains("[ZipUtility.UnzipFile]: "));
    EXPECT_TRUE(log.contains("Cross/xx_levels"));

    // Text already in the output shows that an empty path or empty data returns false without
    // touching it.
    std::string text = "kept";
    EXPECT_FALSE(ZipCompress::UnzipFile(std::string_view{}, text));
    EXPECT_FALSE(ZipCompress::UnzipFile(std::span<const std::uint8_t>{}, text));
    EXPECT_EQ(text, "kept");
}

TEST_F(ZipCompressTest, DamagedArchiveFails) {
    auto bytes = engine::io::writeZipText("words.txt", "ABC-CAB;BAC\n", wordtest::kTestPassword);
    // Past the local header (30 bytes and the name) and the 12-byte encryption header: the text itself.
    bytes[30 + 9 + 12 + 2] ^= 0x5a;
    std::string text;
    EXPECT_FALSE(ZipCompress::UnzipFile(std::span<const std::uint8_t>(bytes), text));
    EXPECT_EQ(text, "");
}

TEST_F(ZipCompressTest, PasswordComesFromTheSettings) {
    writeArchive("test_levels", "{}", "zxcvb2468");
    // Fails first under the fixture's password, so the later success can only come from the
    // changed settings.
    EXPECT_EQ(Generalfunction::readZipTxt("test_levels"), "");
    writeFile("settings.json", R"({"archivePassword": "zxcvb2468"})");
    // The new file counts from the reload on, as in the fixture's own set-up.
    engine::io::Settings::reload();
    EXPECT_EQ(Generalfunction::readZipTxt("test_levels"), "{}");
}

}  // namespace
