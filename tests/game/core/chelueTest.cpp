// The install-day count, the once-a-day roll-over and today's special offer.
#include "game/core/strategy/chelue.h"

#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using namespace game_testing;

using Json = engine::io::json::Json;

// Sets the clock, the install date and stored preferences, runs the daily roll-over and reads back
// the chosen offer and counters. dayanz gives the day number; teCelue compares it with the stored
// day, and on a new day it resets counters, sends reports and picks an offer, while on the same
// day it restores the stored one. New players get an offer by day and country, buyers one by last
// purchase and weighted lists. The results land in static fields of chelue, so each check follows
// a teCelue call.
struct DayCase {
    const char* installed;
    int year, month, day, hour, minute, second;
    int expected;
};

class InstallDay : public StrategyFixture, public ::testing::WithParamInterface<DayCase> {};

// Calendar days are counted, not spans of 24 hours: one second before midnight is still day 0, and
// midnight itself is day 1.
TEST_P(InstallDay, CountsWholeDaysFromMidnightOfTheInstallDate) {
    const auto& c = GetParam();
    installedOn(c.installed);
    testing_support::TestApp::setLocalTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(chelue::dayanz(), c.expected);
}

// The rows cross month, leap-year and year ends: from the last of January to the first of March is
// 1 + 29 = 30 days in a leap year. A clock set before the install date gives 0 and not -1, and a
// date that can't be read also gives 0.
INSTANTIATE_TEST_SUITE_P(Table, InstallDay,
                         ::testing::Values(DayCase{"01/31/2024", 2024, 1, 31, 0, 0, 0, 0},
                                           DayCase{"01/31/2024", 2024, 1, 31, 23, 59, 59, 0},
                                           DayCase{"01/31/2024", 2024, 2, 1, 0, 0, 0, 1},
                                           DayCase{"01/31/2024", 2024, 3, 1, 0, 0, 1, 30},
                                           DayCase{"2/28/2023", 2023, 3, 1, 8, 0, 0, 1},
                                           DayCase{"12/31/2023", 2024, 1, 1, 0, 0, 1, 1},
                                           DayCase{"12/31/2023", 2024, 12, 31, 12, 0, 0, 366},
                                           DayCase{"03/10/2024", 2024, 3, 9, 12, 0, 0, 0},
                                           DayCase{"not a date", 2024, 3, 9, 12, 0, 0, 0}));

TEST_F(StrategyFixture, RollOverHappensOnceADayAtMidnight) {
    // Both reports add to one counter, so it grows by 2 with each roll-over: 2 after the first,
    // still 2 after the restarts, 4 on the next day.
    int reports = 0;
    StrategyLinks::get().reportCoinDayStay = [&] { ++reports; };
    StrategyLinks::get().reportDefinitionsUse = [&] { ++reports; };
    testing_support::TestApp::setLocalTime(2024, 3, 10, 23, 59, 58);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 10);
    EXPECT_EQ(prefs().getInt("TodayspecialId"), 10);
    EXPECT_EQ(prefs().getInt("drdata"), 0);
    EXPECT_EQ(prefs().getInt("appOpen5_1"), 0);
    EXPECT_EQ(reports, 2);

    // Restarts on the same day keep the stored offer and count the starts.
    prefs().setInt("TodayspecialId", 12);
    prefs().setInt("jilibofangnum", 5);
    // Stands for progress over consecutive days, which must survive an ordinary new day and go
    // only when a day is missed.
    prefs().setInt("serialday4_7", 3);
    chelue::teCelue();
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 12);
    EXPECT_EQ(prefs().getInt("appOpen5_1"), 2);
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 5);
    EXPECT_EQ(reports, 2);

    // Three seconds from 23:59:58 are enough: the date decides, not the time since the last start.
    engine::Clock::advance(std::chrono::seconds(3));  // 00:00:01 on day 1
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 18);
    EXPECT_EQ(prefs().getInt("drdata"), 1);
    EXPECT_EQ(prefs().getInt("appOpen5_1"), 0);
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 0);
    EXPECT_EQ(prefs().getInt("serialday4_7"), 3);  // no day was missed
    EXPECT_EQ(reports, 4);

    // Day 2 follows day 1, so the key stays. The next start is on day 4, and the gap of two days
    // removes it.
    testing_support::TestApp::setLocalTime(2024, 3, 12, 9);
    chelue::teCelue();
    EXPECT_TRUE(prefs().hasKey("serialday4_7"));
    testing_support::TestApp::setLocalTime(2024, 3, 14, 9);  // day 3 was skipped
    chelue::teCelue();
    EXPECT_FALSE(prefs().hasKey("serialday4_7"));
    EXPECT_EQ(prefs().getInt("drdata"), 4);
}

// The day of the month drops from 29 to 1 while the install-day number rises from 2 to 3. Only two
// hours pass, yet the counter is reset, so the roll-over goes by the day number.
TEST_F(StrategyFixture, RollOverAcrossTheEndOfAMonth) {
    installedOn("02/27/2024");
    testing_support::TestApp::setLocalTime(2024, 2, 29, 22);
    chelue::teCelue();
    EXPECT_EQ(prefs().getInt("drdata"), 2);
    prefs().setInt("jilibofangnum", 9);
    testing_support::TestApp::setLocalTime(2024, 3, 1, 0, 0, 0);
    chelue::teCelue();
    EXPECT_EQ(prefs().getInt("drdata"), 3);
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 0);
}

struct OfferCase {
    int day;
    const char* country;
    int buyid;
    float price;
    float oldPrice;
    const char* label;
    int coins;
};

class NewPlayerOffer : public StrategyFixture, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(NewPlayerOffer, DependsOnTheInstallDayAndCountry) {
    const auto& c = GetParam();
    prefs().setString("Contry", c.country);
    // Counted back from the clock's own today, so the row's day number holds whatever the date is.
    installedOn(engine::io::formatShortDate(engine::io::addDays(engine::io::today(), -c.day)));
    // Country and install date must be in place before this call, which picks the offer and fills
    // the fields checked below.
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, c.buyid);
    EXPECT_FLOAT_EQ(chelue::nowM, c.price);
    EXPECT_FLOAT_EQ(chelue::oldM, c.oldPrice);
    EXPECT_EQ(chelue::Extr, c.label);
    EXPECT_EQ(chelue::speCoinNum, c.coins);
}

// Rows sit on both sides of the limits: day 11 still gives offer 10 and day 12 gives 9; day 19
// gives 9 and day 20 gives 19, which then stays. On days 2 to 4 the country matters: on day 2 "us"
// gets 10 but "nz" gets 16.
INSTANTIATE_TEST_SUITE_P(Table, NewPlayerOffer,
                         ::testing::Values(OfferCase{0, "us", 10, 1.99f, 3.99f, "100", 1000},
                                           OfferCase{1, "us", 18, 0.99f, 2.99f, "200", 750},
                                           OfferCase{2, "us", 10, 1.99f, 3.99f, "100", 1000},
                                           OfferCase{11, "us", 10, 1.99f, 3.99f, "100", 1000},
                                           OfferCase{1, "nz", 18, 0.99f, 2.99f, "200", 750},
                                           OfferCase{2, "nz", 16, 1.99f, 4.39f, "120", 1100},
                                           OfferCase{3, "za", 16, 1.99f, 4.39f, "120", 1100},
                                           OfferCase{4, "in", 17, 1.99f, 4.99f, "150", 1250},
                                           OfferCase{5, "in", 10, 1.99f, 3.99f, "100", 1000},
                                           OfferCase{12, "us", 9, 0.99f, 1.99f, "100", 500},
                                           OfferCase{19, "nz", 9, 0.99f, 1.99f, "100", 500},
                                           OfferCase{20, "us", 19, 1.99f, 39.99f, "1900", 10000},
                                           OfferCase{400, "us", 19, 1.99f, 39.99f, "1900", 10000}));

// Every weight list gives all of its weight to position `pick`.
Json offersPicking(int pick, int positions) {
    Json list = Json::array();
    // With 10 on one position and 0 on the others, the weighted draw has a single possible result,
    // so the tests need no seed. pick must be below positions, or no entry has any weight.
    for (int i = 0; i < positions; ++i) list.push_back({{"Prob", i == pick ? 10 : 0}});
    Json offers;
    for (const char* tier : {"price0_99", "price1_99", "price2_99", "price4_99", "price9_99", "price19_99"}) {
        offers[tier] = list;
    }
    // A copy of the six tiers plus one more: only the list for large buyers has the 49.99 tier.
    Json big = offers;
    big["price49_99"] = list;
    return Json{{"Update", Json::object()},
                {"Strategies", {{"SpecialOffer", offers}, {"Special_Offer_LargePayUser", big}}}};
}

struct BuyerCase {
    int hsales;
    bool large;
    int buyid;
};

// No install day is set here: a stored purchase is what moves the player from the day-based offers
// to the weighted lists.
class BuyerOffer : public StrategyFixture, public ::testing::WithParamInterface<BuyerCase> {};

TEST_P(BuyerOffer, StartsFromTheTierOfTheLastPurchase) {
    const auto& c = GetParam();
    // Position 1 of two is picked, so the offer is the tier's base plus 1: for hsales 5 the base
    // is 14 and the offer 15.
    load(offersPicking(1, 2));
    prefs().setInt("hsales", c.hsales);
    // The key is written only for large buyers; for the other rows it stays absent.
    if (c.large) prefs().setInt("buytypebig", 1);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, c.buyid);
    EXPECT_EQ(prefs().getInt("TodayspecialId"), c.buyid);
}

// Different hsales values share a tier: 3 and 12 both lead to offer 13, and 4 and 13 both to 14.
// Values 9 and 10 lead to the same offer as 1 and 2.
INSTANTIATE_TEST_SUITE_P(Table, BuyerOffer,
                         ::testing::Values(BuyerCase{1, false, 12}, BuyerCase{2, false, 12},
                                           BuyerCase{11, false, 12}, BuyerCase{3, false, 13},
                                           BuyerCase{12, false, 13}, BuyerCase{4, false, 14},
                                           BuyerCase{13, false, 14}, BuyerCase{5, false, 15},
                                           BuyerCase{14, false, 15}, BuyerCase{6, false, 15},
                                           BuyerCase{15, true, 15}, BuyerCase{10, false, 12},
                                           BuyerCase{17, true, 12}, BuyerCase{9, false, 12}));

// The table above checks only the id. Here the price, old price, label and coins behind offer 15
// are checked too, for a large buyer.
TEST_F(StrategyFixture, BuyerOfferOfTheLargestPackSellsIt) {
    load(offersPicking(1, 2));
    prefs().setInt("hsales", 6);
    prefs().setInt("buytypebig", 1);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 15);
    EXPECT_FLOAT_EQ(chelue::nowM, 49.99f);
    EXPECT_FLOAT_EQ(chelue::oldM, 139.99f);
    EXPECT_EQ(chelue::Extr, "180");
    EXPECT_EQ(chelue::speCoinNum, 35000);
}

TEST_F(StrategyFixture, OfferPastTheTableIsTheLastOfferLoggedOnce) {
    testing_support::LogCapture log;
    // Ten positions, so that 9 is a valid pick: 14 + 9 = 23 lies past the last offer, 19. The id
    // is brought down to 19 before it is stored, so the next start reads a good one.
    load(offersPicking(9, 10));
    prefs().setInt("hsales", 5);  // base 14 + position 9
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 19);
    EXPECT_EQ(prefs().getInt("TodayspecialId"), 19);
    EXPECT_EQ(chelue::speCoinNum, 10000);
    // Without the stored day the next call counts as a new day and picks again. The same overrun
    // happens twice, but the log holds one line.
    prefs().deleteKey("drdata");
    chelue::teCelue();
    EXPECT_EQ(log.count("special offers"), 1u);
}

TEST_F(StrategyFixture, StoredOfferOutsideTheTableIsMended) {
    testing_support::LogCapture log;
    // Does the day's roll-over first; the calls below are then restarts on the same day, which
    // read the stored id and don't pick a new one.
    chelue::teCelue();
    prefs().setInt("TodayspecialId", 40);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 19);
    EXPECT_TRUE(log.contains("special offers"));
    // An id that is too small is not raised to the nearest one but becomes 10, the offer of a new
    // player's first day, with its 1000 coins. One that is too large, like 40, becomes the last,
    // 19.
    prefs().setInt("TodayspecialId", 3);
    chelue::teCelue();
    EXPECT_EQ(chelue::buyid, 10);
    EXPECT_EQ(chelue::speCoinNum, 1000);
}

}  // namespace
