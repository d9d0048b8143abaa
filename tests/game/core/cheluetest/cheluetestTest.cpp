/*
 * Each test types a command into cheluetest::run and then reads the outcome back from the
 * preferences and, for the test groups, from the flags Strategy holds in memory. run answers true
 * when it has carried a command out and false when the text holds none it can use. The fixture
 * supplies the preferences, and coins() reads the stored balance from them. The last test takes
 * the route of the on-screen box, where button() hands the input text to the same command code.
 */
#include "game/core/debug/cheluetest.h"

#include <gtest/gtest.h>

#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using namespace game_testing;

class DeveloperCommands : public StrategyFixture {
  protected:
    int coins() { return prefs().getInt("Totalcoin"); }
};

TEST_F(DeveloperCommands, LevelAndCrossSetTheCurrentLanguagesProgress) {
    // Language 1 puts "German" into the key names, so each command writes a finished level and a
    // current level under that name. The plain "finishnum" key must stay absent.
    ShareClass::languenow = 1;
    EXPECT_TRUE(cheluetest::run("level 25"));
    EXPECT_EQ(prefs().getInt("Germanfinishnum"), 25);
    EXPECT_EQ(prefs().getInt("GermanNowL"), 25);
    EXPECT_FALSE(prefs().hasKey("finishnum"));
    EXPECT_TRUE(cheluetest::run("cross 7"));
    EXPECT_EQ(prefs().getInt("Cross_GermanFinishnum"), 7);
    EXPECT_EQ(prefs().getInt("Cross_GermanNowL"), 7);
}

TEST_F(DeveloperCommands, MoneyGoesThroughTheWallet) {
    EXPECT_TRUE(cheluetest::run("money 300"));
    EXPECT_EQ(coins(), 300);
}

TEST_F(DeveloperCommands, TestGroupCommandsPutThePlayerInOneGroup) {
    prefs().setInt("AutoGuideUser", 1);
    prefs().setInt("StorageTankUser", 1);
    Strategy::GetProperty();
    // Proves the flag was on in memory beforehand, so the later false can only come from the
    // command.
    ASSERT_TRUE(Strategy::StorageTank);
    EXPECT_TRUE(cheluetest::run("paid 3"));
    EXPECT_EQ(prefs().getInt("PaidForecastUser"), 3);
    EXPECT_FALSE(prefs().hasKey("AutoGuideUser"));
    EXPECT_FALSE(prefs().hasKey("StorageTankUser"));
    EXPECT_EQ(Strategy::PaidForecast, 3);
    EXPECT_FALSE(Strategy::StorageTank);
    // The groups were cleared for good before the new one was set.
    engine::io::Preferences::reopenShared();
    EXPECT_FALSE(prefs().hasKey("AutoGuideUser"));
    EXPECT_FALSE(prefs().hasKey("StorageTankUser"));

    const std::pair<const char*, const char*> commands[] = {{"prompt 1", "AutoGuideUser"},
                                                            {"unlock 2", "MiniUnlockHomeUser"},
                                                            {"pass 1", "WordPassUser"},
                                                            {"storage 1", "StorageTankUser"}};
    for (const auto& [command, key] : commands) {
        ASSERT_TRUE(cheluetest::run(command));
        // Goes through the whole key list after each command, so a key left over from the previous
        // command fails the test as surely as a missing new one.
        for (const auto k : Strategy::kTestKeys)
            EXPECT_EQ(prefs().hasKey(k), k == key) << command << " " << k;
    }
    EXPECT_TRUE(Strategy::StorageTank);
}

TEST_F(DeveloperCommands, CommandsWithoutANumberDoNothing) {
    testing_support::LogCapture log;
    // A command needs its exact lower-case word, a space and a number. 99999999999 fits the
    // pattern but is larger than a 32-bit int can hold, so it is refused and logged, and the
    // balance stays 0.
    for (const char* command : {"level", "level ", "level abc", "levels 4", "enter 5", "record 3", "Money 5",
                                "money 99999999999", ""}) {
        EXPECT_FALSE(cheluetest::run(command)) << command;
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(prefs().hasKey("finishnum"));
    EXPECT_TRUE(log.contains("99999999999"));
}

TEST_F(DeveloperCommands, TheFirstMatchingPatternWins) {
    // Both commands match here. "level" wins although it stands second in the text, so the order
    // of the patterns decides and not the position in the input.
    EXPECT_TRUE(cheluetest::run("paid 3 level 5"));
    EXPECT_EQ(prefs().getInt("finishnum"), 5);
    EXPECT_FALSE(prefs().hasKey("PaidForecastUser"));
}

TEST_F(DeveloperCommands, TheButtonRunsTheTypedText) {
    engine::Node& canvas = app.loadEmptyScene();
    auto& box = canvas.addBehaviour<cheluetest>();
    box.input = "money 40";
    box.button();
    EXPECT_EQ(coins(), 40);
}

}  // namespace
