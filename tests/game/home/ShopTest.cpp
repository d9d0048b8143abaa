/*
 * Checks what opening the shop counts and when its one-hour sale runs. The calls under test are
 * static and keep their results in the preferences and in two ShareClass counters, so a case
 * writes its starting values there and reads the outcome back. The argument of shangcbtn splits
 * the openings: 1 is a button press with a click, 0 a silent forced opening that may end in a
 * paid-forecast mark. The sale is tested by moving the clock between calls of timeSecond, which
 * starts a sale as well as reporting the seconds left.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/home/shangcParent.h"
#include "tests/game/core/SoundRecorder.h"
#include "tests/game/home/HomeTestFixture.h"

namespace {

using game::ShareClass;
using game::home::shangcParent;

class ShopTest : public home_testing::HomeTest {
  protected:
    ShopTest() { panels({"Shangc"}); }
    game_testing::SoundRecorder sounds{app};
};

TEST_F(ShopTest, AButtonOpensTheShopWithAClickAndCountsNothingElse) {
    prefs().setInt("PaidForecastUser", 1);
    shangcParent::shangcbtn(1);
    EXPECT_EQ(sounds.clips(), (std::vector<std::string>{"ButtonClick"}));
    EXPECT_EQ(prefs().getInt("Tosc"), 1);
    EXPECT_EQ(prefs().getInt("ShopCount"), 1);
    EXPECT_EQ(ShareClass::jumpOneLevel, 0);
    EXPECT_FALSE(prefs().hasKey("JumpTotal"));
    EXPECT_EQ(front(), "Theme_Shangc");
}

TEST_F(ShopTest, ForcedOpeningsAreCountedForThePaidForecastGroups) {
    struct Case {
        int group, levelBefore, gameBefore, totalBefore, greaterBefore;
        int greaterAfter;
        const char* reason;  // nullptr: no mark
    };
    // Limits are checked with this opening added: 99 + 1 = 100 gives TotalStore, 39 + 1 = 40 gives
    // OneGameStore. From the third opening in a level on, JumpOneGameGreater3 grows too, and its
    // reaching 10 gives OneLevelStore. The last row passes all three limits, and OneGameStore is
    // the reason kept.
    const Case cases[] = {
        {0, 5, 50, 200, 20, 20, nullptr},
        {2, 5, 50, 200, 20, 20, nullptr},
        {1, 0, 0, 0, 0, 0, nullptr},
        {3, 0, 0, 98, 0, 0, nullptr},
        {1, 0, 0, 99, 0, 0, "TotalStore"},
        {1, 2, 0, 0, 8, 9, nullptr},
        {3, 2, 0, 0, 9, 10, "OneLevelStore"},
        {1, 0, 39, 0, 0, 0, "OneGameStore"},
        {1, 5, 45, 150, 30, 31, "OneGameStore"},
    };
    for (const Case& c : cases) {
        // The cases share one store, so a mark left by one would otherwise show up in the next.
        for (const char* k : {"JumpTotal", "JumpOneGameGreater3", "PaidForecastType", "PaidForecast1Res"})
            prefs().deleteKey(k);
        prefs().setInt("PaidForecastUser", c.group);
        prefs().setInt("JumpTotal", c.totalBefore);
        prefs().setInt("JumpOneGameGreater3", c.greaterBefore);
        ShareClass::jumpOneLevel = c.levelBefore;
        ShareClass::jumpOneGame = c.gameBefore;
        shangcParent::shangcbtn(0);
        const bool counted = c.group == 1 || c.group == 3;
        EXPECT_EQ(ShareClass::jumpOneLevel, c.levelBefore + (counted ? 1 : 0));
        EXPECT_EQ(prefs().getInt("JumpTotal"), c.totalBefore + (counted ? 1 : 0));
        EXPECT_EQ(prefs().getInt("JumpOneGameGreater3"), c.greaterAfter);
        if (c.reason) {
            EXPECT_EQ(prefs().getInt("PaidForecastType"), 1);
            EXPECT_EQ(prefs().getString("PaidForecast1Res"), c.reason);
        } else {
            EXPECT_FALSE(prefs().hasKey("PaidForecastType")) << c.group << " " << c.totalBefore;
        }
    }
    EXPECT_TRUE(sounds.clips().empty());
}

TEST_F(ShopTest, OneSaleOfAnHourRunsPerCalendarDay) {
    prefs().setString("anzhuandate", "05/10/2024");
    EXPECT_EQ(shangcParent::timeSecond(), 0);  // install day, fewer than 4 levels
    EXPECT_FALSE(prefs().hasKey("sctime"));
    prefs().setInt("finishnum", 4);
    EXPECT_EQ(shangcParent::timeSecond(), 3600);
    EXPECT_EQ(prefs().getString("sctime"), "2024-05-10 09:00:00");
    // Tomorrow's date: no new sale starts before it, even after this one has run out.
    EXPECT_EQ(prefs().getString("speDate"), "05/11/2024");

    engine::Clock::advance(std::chrono::seconds(600) + std::chrono::milliseconds(400));
    // 3600 - 600.4 = 2999.6, cut down to whole seconds.
    EXPECT_EQ(shangcParent::timeSecond(), 2999);
    engine::Clock::advance(std::chrono::hours(1));
    EXPECT_EQ(shangcParent::timeSecond(), 0);  // over, and today's sale is spent
    // 09:00 plus 10 minutes, 1 hour and 14 hours is 00:10 on 05/11, the date stored above.
    engine::Clock::advance(std::chrono::hours(14));
    EXPECT_EQ(shangcParent::timeSecond(), 3600);  // next calendar day
    EXPECT_EQ(prefs().getString("speDate"), "05/12/2024");

    testing_support::TestApp::setLocalTime(2024, 5, 1);  // clock set before the sale's start
    EXPECT_EQ(shangcParent::timeSecond(), 0);
}

TEST_F(ShopTest, AfterTheInstallDayASaleStartsWithoutFinishedLevels) {
    prefs().setString("anzhuandate", "05/09/2024");
    EXPECT_EQ(shangcParent::timeSecond(), 3600);
}

}  // namespace
