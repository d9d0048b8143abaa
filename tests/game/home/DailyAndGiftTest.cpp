/*
 * Drives the daily box, the gift panel and the active-day counter by moving the engine's clock and
 * editing the dates in the preferences. The dates are stored as month/day/year text, and each
 * feature compares its own stored date with today to decide whether to open or what to count.
 * Opening a panel writes the next state, which the following step of the test starts from.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/io/Dates.h"
#include "game/core/strategy/NewCelue.h"
#include "game/home/Daily.h"
#include "game/home/giftPanl.h"
#include "game/services/StasticsReporter.h"
#include "tests/game/home/HomeTestFixture.h"

namespace {

using game::home::Daily;
using game::home::giftPanl;

class DailyTest : public home_testing::HomeTest {
  protected:
    DailyTest() { panels({"box7", "GiftPanl"}); }
    // giftday is static and one test changes it. The value saved when the fixture was built is put
    // back so that other tests are not affected.
    ~DailyTest() override { game::NewCelue::giftday = giftDays_; }
    void advanceDays(int days) { engine::Clock::advance(std::chrono::hours(24 * days)); }
    const int giftDays_ = game::NewCelue::giftday;
};

TEST_F(DailyTest, TheBoxCountsWholeDaysSinceItWasLastOpened) {
    // No opening date is stored yet, which counts as type 1 and starts loading the box.
    Daily::isdadly();
    EXPECT_EQ(Daily::dailytype, 1);
    auto& loader = game::PreLoading::instance();
    EXPECT_TRUE(loader.isLoading("box7"));

    // Making today the install day keeps the week marks out, so the active-day count becomes a
    // plain 1.
    prefs().setString("anzhuandate", "05/10/2024");
    EXPECT_TRUE(Daily::Open());
    EXPECT_EQ(Daily::dailytype, 0);
    EXPECT_EQ(prefs().getString("date"), "05/10/2024");
    EXPECT_EQ(prefs().getInt("dayactive4_7"), 1) << "an active day is counted";
    EXPECT_EQ(front(), "Theme_box7");
    EXPECT_TRUE(loader.GlobalandTime.empty());

    Daily::isdadly();
    EXPECT_EQ(Daily::dailytype, 0);
    EXPECT_TRUE(loader.GlobalandTime.empty());
    advanceDays(3);
    Daily::isdadly();
    EXPECT_EQ(Daily::dailytype, 3);
    // The stored date is now later than today. The difference is negative, and the type becomes 0.
    prefs().setString("date", "06/01/2024");  // a clock set back
    Daily::isdadly();
    EXPECT_EQ(Daily::dailytype, 0);
}

TEST_F(DailyTest, TheGiftOpensOnItsDayAndMovesOn) {
    EXPECT_TRUE(giftPanl::giftday());
    EXPECT_TRUE(giftPanl::startcoin);
    EXPECT_EQ(prefs().getString("giftday"), "05/17/2024");
    EXPECT_EQ(front(), "Theme_GiftPanl");

    EXPECT_FALSE(giftPanl::giftday());  // later the same day
    EXPECT_FALSE(giftPanl::startcoin);
    advanceDays(7);
    // A waiting daily box is set by hand to show that opening the gift clears it.
    Daily::dailytype = 2;
    EXPECT_TRUE(giftPanl::giftday());
    EXPECT_FALSE(giftPanl::startcoin);
    EXPECT_EQ(Daily::dailytype, 0);
    EXPECT_EQ(prefs().getString("giftday"), "05/24/2024");

    // The reminder planner may bring the gift closer: the date moves by its gift days.
    game::NewCelue::giftday = 2;
    // Today is now 05/25, a day after the gift was due. The next date is counted from today, 25 +
    // 2 = 27, and not from the missed 24th.
    advanceDays(8);
    EXPECT_TRUE(giftPanl::giftday());
    EXPECT_EQ(prefs().getString("giftday"), "05/27/2024");
}

// The active-day count of the 7-day box: one a day, with a one-shot mark in the second week after
// install (+100) and from the third (+200) that replaces that day's 1.
TEST_F(DailyTest, ActiveDaysCarryTheirWeekMarks) {
    struct Case {
        int daysSinceInstall;
        int stored;
        int expected;
    };
    // The stored count itself tells whether a mark was given. On day 14 a count of 99 has none and
    // becomes 199, while 100 already carries it and just becomes 101. On day 15 a count of 106
    // gets the next mark, 306, and on day 30 that grows by 1 to 307.
    for (const Case c : {Case{0, 0, 1}, Case{6, 5, 6}, Case{7, 5, 105}, Case{8, 105, 106}, Case{14, 99, 199},
                         Case{14, 100, 101}, Case{15, 106, 306}, Case{15, 199, 399}, Case{30, 306, 307}}) {
        prefs().setString("anzhuandate", engine::io::formatShortDate(
                                             engine::io::addDays(engine::io::today(), -c.daysSinceInstall)));
        prefs().setInt("dayactive4_7", c.stored);
        game::StasticsReporter::reportDailyActiveDays();
        EXPECT_EQ(prefs().getInt("dayactive4_7"), c.expected)
            << c.stored << " on day " << c.daysSinceInstall << " since install";
    }
}

}  // namespace
