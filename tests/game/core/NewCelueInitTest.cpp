// Applying a document: country, player type, review group, rewarded-video tuning, the English level
// cap, the daily challenge and the notification plan; and the shipped default as a whole.
#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using namespace game_testing;

using Json = engine::io::json::Json;

// The cases derived from this fixture write preferences and device state first and then apply a
// document, because applying reads them. A value set after the call shows up only at the next one.
class NewCelueInit : public StrategyFixture {
  protected:
    // Moves the install date so that today is install day `day`.
    void onInstallDay(int day) {
        // The day is negated to count back from today: with the clock at 10 March 2024, day 3
        // stores an install date of 7 March. The date stays fixed afterwards, so moving the clock
        // forward later raises the install day.
        installedOn(engine::io::formatShortDate(engine::io::addDays(engine::io::today(), -day)));
    }
};

// The log capture is opened before the document is applied, so the check at the very end covers
// the load and every getter called in between.
TEST_F(NewCelueInit, ShippedDefaultGivesSaneValuesEverywhere) {
    testing_support::LogCapture log;
    const auto& c = apply(shippedDocument());
    ASSERT_TRUE(c.config && c.config->isComplete());
    EXPECT_GT(c.GetInitCoins(), 0);
    EXPECT_GT(c.GethintPrice(), 0);
    EXPECT_GT(c.GetKeyNumPrice(), c.GethintPrice());
    EXPECT_GT(c.UfoCoin(), 0);
    for (int length = 0; length <= 7; ++length) EXPECT_GT(c.GetDefinition(length), 0) << length;
    int previous = 0;
    // `previous` starts at 0, so the first pass demands a positive price for length 3 and the
    // later ones a strictly rising price. Two equal neighbours fail.
    for (int n = 3; n <= 7; ++n) {
        EXPECT_GT(c.GetLetterHintsCoins(n), previous) << n;
        previous = c.GetLetterHintsCoins(n);
    }
    ASSERT_EQ(c.Unlock_Levels().size(), 9u);
    for (int i = 1; i < 9; ++i) EXPECT_GT(c.GetMiniGameUnlockLevel(i), c.GetMiniGameUnlockLevel(i - 1));
    // The reward is drawn at random on each call, so one draw is kept in `coins` and both bounds
    // are tested on that same value.
    for (int pack = 0; pack < 120; pack += 7) {
        ShareClass::Pack = pack;
        const int coins = c.GetPackageReward();
        EXPECT_TRUE(coins >= 50 && coins < 250) << coins;
    }
    for (int level = 0; level < 3000; level += 250) {
        ShareClass::level = level;
        EXPECT_TRUE(c.getSpewCoin() >= 2 && c.getSpewCoin() <= 6);
    }
    ShareClass::level = 12;
    // `c` is a const reference, and computing the skip offer changes the object. The call
    // therefore goes through the fixture's pointer, and the results are read back through `c`.
    NewCelue& mutableC = *celue;
    ASSERT_TRUE(mutableC.SetSkipPriceAndTime());
    EXPECT_GE(c.GetSkipTime(), 60);
    EXPECT_GE(c.GetSkipPrice(), c.GethintPrice());
    EXPECT_TRUE(c.questActive() && c.fbactive());
    // Both gates open only for a bucket below their threshold, so passing with bucket 9 as well
    // means that the shipped thresholds are at least 10.
    for (int bucket = 0; bucket < 10; ++bucket) {
        prefs().setInt("usertype4_0", bucket);
        EXPECT_TRUE(c.questActive() && c.fbactive());
    }
    EXPECT_EQ(c.getRemindTimes(), 0);  // the current version is not reminded
    for (const auto& text : c.getUpdateContent()) EXPECT_FALSE(text.empty());
    EXPECT_FALSE(c.GetAppid().empty());
    EXPECT_FALSE(c.getRcontent(0).empty());
    EXPECT_FALSE(c.getRcontent(1).empty());
    // The device of the fixture is in the United States, a paying country of the default.
    EXPECT_TRUE(c.ContryA);
    EXPECT_GT(chelue::freenumb, 0);
    EXPECT_GT(chelue::freecoin, 0);
    EXPECT_TRUE(chelue::buyid >= 9 && chelue::buyid <= 19);
    EXPECT_LT(chelue::nowM, chelue::oldM);
    for (int day : {1, 2, 3, 5, 7, 14}) {
        // A reminder text may hold a place for a word, and this link supplies it. With a word
        // present, the reminder itself is checked rather than the bonus text used in its place.
        StrategyLinks::get().noticeWord = [] { return std::optional<std::string>("PLANT"); };
        EXPECT_FALSE(c.getNoticeContent(day).empty()) << day;
    }
    // Every purchase tier of both weight tables stays within the offers.
    for (bool large : {false, true}) {
        // The mark for large payers stays set once written, so the usual table has to come first.
        // Together the two passes make 2 x 17 x 40 = 1360 draws.
        if (large) prefs().setInt("buytypebig", 1);
        for (int hsales = 1; hsales <= 17; ++hsales) {
            prefs().setInt("hsales", hsales);
            // The drawn offer is not checked here. A position outside a table would show as a log
            // entry, which the last expectation looks for.
            for (int draw = 0; draw < 40; ++draw) chelue::TadayTeid();
        }
    }
    EXPECT_FALSE(log.contains("strategy table")) << "the shipped default overruns a table";
}

// The first four fields are the situation before the document is applied, the rest what must come
// out of it. `network` is the country the device reports, `stored` the one remembered from an
// earlier start.
struct CountryCase {
    const char* name;
    bool android;
    const char* network;
    const char* stored;  // nullptr: no "Contry" yet
    const char* contry;
    bool contryA;
    bool rateA;
    int rtype;
    bool dailyType;
};

class InitCountry : public NewCelueInit, public ::testing::WithParamInterface<CountryCase> {};

// The country lists mix upper and lower case on purpose: "GB" from the network must match "gb" in
// the list, and the stored and published country is lower case in each row.
TEST_P(InitCountry, SetsFlagsAndReviewGroup) {
    const auto& c = GetParam();
    device->android = c.android;
    device->country = c.network;
    if (c.stored) prefs().setString("Contry", c.stored);
    Json d = document();
    d["Strategies"]["Video"]["PayCountry"] = "US,gb,de";
    // Only one review group names countries. A listed country such as "us" gets group 0 and sets
    // RateA; "gb" pays but is not listed and gets group 1; "br" does neither and gets group 2. An
    // empty country also gets group 0, yet leaves RateA false.
    d["Strategies"]["Review"]["TypeArr"] = {{{"Country", "us,CA"}}};
    const auto& celue = apply(d);
    EXPECT_EQ(prefs().getString("Contry"), c.contry);
    EXPECT_EQ(celue.contry, c.contry);
    EXPECT_EQ(celue.ContryA, c.contryA);
    EXPECT_EQ(celue.RateA, c.rateA);
    EXPECT_EQ(celue.Rtype, c.rtype);
    EXPECT_EQ(prefs().hasKey("dailytype4_7"), c.dailyType);
    // Either value is accepted, so only the range is checked, and only in the rows where the key
    // has to exist.
    if (c.dailyType) {
        EXPECT_TRUE(prefs().getInt("dailytype4_7") == 0 || prefs().getInt("dailytype4_7") == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InitCountry,
    ::testing::Values(CountryCase{"PayingCountry", true, "GB", nullptr, "gb", true, false, 1, true},
                      CountryCase{"ReviewCountry", true, "us", nullptr, "us", true, true, 0, false},
                      CountryCase{"OtherCountry", true, "br", nullptr, "br", false, false, 2, false},
                      CountryCase{"NoNetwork", true, "", nullptr, "", false, false, 0, false},
                      CountryCase{"NotAndroid", false, "us", nullptr, "cn", false, false, 2, true},
                      CountryCase{"StoredCountryKept", true, "us", "de", "de", true, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// `finishedTotal` is the number of finished levels over several languages, not the value of one
// preference. The test splits it before storing.
struct PayerCase {
    const char* name;
    int hsales;
    int paidForecast;
    const char* country;
    int day;
    int storeOpenings;
    int finishedTotal;
    bool payer;
};

class InitPayer : public NewCelueInit, public ::testing::WithParamInterface<PayerCase> {};

TEST_P(InitPayer, PredictsPayersFromPurchasesCountryAndPlay) {
    const auto& c = GetParam();
    prefs().setString("Contry", c.country);
    prefs().setInt("hsales", c.hsales);
    prefs().setInt("Tosc", c.storeOpenings);
    // The total is split over two languages to prove that they are added up: 101 becomes 50
    // English and 51 Portuguese levels, and neither half alone would pass the limit of 100.
    prefs().setInt("finishnum", c.finishedTotal / 2);
    prefs().setInt("Portuguesafinishnum", c.finishedTotal - c.finishedTotal / 2);
    // If these 500 levels counted, the row with 100 finished levels would reach 600 and lose its
    // payer flag.
    prefs().setInt("Polishfinishnum", 500);  // language 8 does not count
    Strategy::PaidForecast = c.paidForecast;
    onInstallDay(c.day);
    Json d = document();
    // The rows sit on both sides of these limits. 100 finished levels still count as a payer and
    // 101 do not; 4 shop openings are enough and 3 are not, and even 4 count on day 5 but not on
    // day 4. A purchase outweighs all of it, as the row with 900 levels shows.
    d["Strategies"]["Video"] = {
        {"PayCountry", "us"}, {"LevelReach", 100}, {"OpenStoreTimes", 3}, {"Paycoin", 30}, {"NoPaycoin", 20}};
    d["Strategies"]["User_type"] = {{"Pay_User", {{"Hint_Price", 40}}}, {"NoPay_User", {{"Hint_Price", 25}}}};
    const auto& celue = apply(d);
    // The flag also selects the price record, so the hint price has to agree with it: 40 from
    // Pay_User, 25 from NoPay_User. With PaidForecast at 1 the flag stays false even though a
    // purchase is stored.
    EXPECT_EQ(chelue::usertype, c.payer);
    EXPECT_EQ(celue.Usertype.Hint_Price, c.payer ? 40 : 25);
}

INSTANTIATE_TEST_SUITE_P(Table, InitPayer,
                         ::testing::Values(PayerCase{"Bought", 1, 0, "br", 30, 0, 900, true},
                                           PayerCase{"PayingCountryEarly", 0, 0, "us", 3, 0, 100, true},
                                           PayerCase{"PlayedTooMuch", 0, 0, "us", 3, 0, 101, false},
                                           PayerCase{"InstalledTooLongAgo", 0, 0, "us", 16, 0, 10, false},
                                           PayerCase{"OftenInTheShop", 0, 0, "br", 5, 4, 10, true},
                                           PayerCase{"ShopTooEarly", 0, 0, "br", 4, 4, 10, false},
                                           PayerCase{"ShopNotOftenEnough", 0, 0, "br", 5, 3, 10, false},
                                           PayerCase{"PaidForecastKeepsFlag", 1, 1, "us", 3, 9, 10, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The prediction records its reason once. PaidForecastType is the mark that it has been made, and
// while that key exists a later reason does not replace the first.
TEST_F(NewCelueInit, PaidForecastMarksThePredictionOnce) {
    Strategy::PaidForecast = 3;
    onInstallDay(3);
    prefs().setInt("finishnum", 100);
    apply(document());
    EXPECT_FALSE(prefs().hasKey("PaidForecastType"));
    // One French level lifts the total from 100 to 101, which is the first total past the limit.
    prefs().setInt("Frenchfinishnum", 1);
    apply(document());
    EXPECT_EQ(prefs().getString("PaidForecast1Res"), "TotalLevel");
    onInstallDay(8);
    apply(document());
    EXPECT_EQ(prefs().getString("PaidForecast1Res"), "TotalLevel");
    // Removing the mark lets the prediction run again. Both reasons hold by now, 101 levels and
    // install day 8, and the install day is the one recorded.
    prefs().deleteKey("PaidForecastType");
    apply(document());
    EXPECT_EQ(prefs().getInt("PaidForecastType"), 1);
    EXPECT_EQ(prefs().getString("PaidForecast1Res"), "InstallDays");
}

struct VideoCase {
    int day;
    bool payer;
    int paidForecast;
    bool doubleGuide;
    int freenumb;
    int freecoin;
};

class InitVideo : public NewCelueInit, public ::testing::WithParamInterface<VideoCase> {};

// The allowance comes from the first entry whose Days lies above the install day: day 6 takes the
// 15 videos of the 7-day entry, day 7 already the 20 of the 30-day entry, and day 30 finds none. A
// stored purchase switches to the Pay list and to Paycoin.
TEST_P(InitVideo, SetsTheDaysAllowanceAndReward) {
    const auto& c = GetParam();
    onInstallDay(c.day);
    prefs().setInt("hsales", c.payer ? 1 : 0);
    Strategy::PaidForecast = c.paidForecast;
    // The key is written only for the rows that ask for it. Group 2 without it is paid 12 coins
    // instead of 25, while group 3 with it and group 1 without it get the full 25.
    if (c.doubleGuide) prefs().setInt("DoubleReawrdGuide", 1);
    Json d = document();
    d["Strategies"]["Video"] = {{"Paycoin", 30},
                                {"NoPaycoin", 25},
                                {"Pay", {{{"Times", 5}, {"Days", 100}}}},
                                {"NoPay", {{{"Times", 15}, {"Days", 7}}, {{"Times", 20}, {"Days", 30}}}}};
    apply(d);
    EXPECT_EQ(chelue::freenumb, c.freenumb);
    EXPECT_EQ(chelue::freecoin, c.freecoin);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InitVideo,
    ::testing::Values(VideoCase{0, false, 0, false, 15, 25}, VideoCase{6, false, 0, false, 15, 25},
                      VideoCase{7, false, 0, false, 20, 25}, VideoCase{29, false, 0, false, 20, 25},
                      VideoCase{30, false, 0, false, 12, 25},  // no entry: unchanged
                      VideoCase{0, true, 0, false, 5, 30}, VideoCase{3, false, 2, false, 15, 12},
                      VideoCase{3, false, 3, true, 15, 25}, VideoCase{3, false, 1, false, 15, 25}));

TEST_F(NewCelueInit, RewardedVideosOfTheDayStartAgainAtTheRollOver) {
    Json d = document();
    // With Days at 1000 the same entry holds before and after midnight, so the allowance must
    // still be 12 on the new day and only the count of watched videos may change.
    d["Strategies"]["Video"]["NoPay"] = {{{"Times", 12}, {"Days", 1000}}};
    apply(d);
    prefs().setInt("jilibofangnum", 12);
    apply(d);  // a restart on the same day keeps the count
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 12);
    testing_support::TestApp::setLocalTime(2024, 3, 11, 0, 0, 1);
    chelue::teCelue();  // the periodic refresh after midnight
    EXPECT_EQ(prefs().getInt("jilibofangnum"), 0);
    EXPECT_EQ(chelue::freenumb, 12);
}

// -1 stands for a key that is absent, both before the call and in the expectation. It is never
// stored.
struct CapCase {
    int stored;  // -1: not stored
    int enabled;
    int max;
    int before;  // -1: not stored
};

class EnglishLevelCap : public NewCelueInit, public ::testing::WithParamInterface<CapCase> {};

// With nothing stored the cap starts from 1915, and a document value of 0 or -5 leaves it there.
// The earlier cap is recorded on the first run and whenever the cap grows: 2395 to 3395 records
// 2395, while an equal or lower document value records nothing.
TEST_P(EnglishLevelCap, OnlyEverGrows) {
    const auto& c = GetParam();
    if (c.stored >= 0) prefs().setInt("MaxEnglishLevels_5_3", c.stored);
    Json d = document();
    d["Strategies"]["Level_English_enable_NEW"] = c.enabled;
    apply(d);
    EXPECT_EQ(prefs().getInt("MaxEnglishLevels_5_3"), c.max);
    EXPECT_EQ(prefs().hasKey("BeforeExtandMaxEnglishLevels_5_3"), c.before >= 0);
    if (c.before >= 0) {
        EXPECT_EQ(prefs().getInt("BeforeExtandMaxEnglishLevels_5_3"), c.before);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EnglishLevelCap,
                         ::testing::Values(CapCase{-1, 2395, 2395, 1915}, CapCase{-1, 0, 1915, 1915},
                                           CapCase{-1, -5, 1915, 1915}, CapCase{2395, 3395, 3395, 2395},
                                           CapCase{3395, 2395, 3395, -1}, CapCase{2395, 2395, 2395, -1}));

TEST_F(NewCelueInit, StartsServicesAndLeavesItsMarks) {
    device->installed = {"pebbleloft", "fernquay"};
    int adsStarted = 0;
    int analyticsStarted = 0;
    int offerWhenAdsStarted = 0;
    StrategyLinks::get().startAds = [&] {
        ++adsStarted;
        // The offer is copied at the moment the ads start. Reading it after the call would also
        // succeed if the offer were chosen too late.
        offerWhenAdsStarted = chelue::buyid;
    };
    StrategyLinks::get().startAnalytics = [&] { ++analyticsStarted; };
    prefs().setInt("NewMiniGamesUser3_6", 1);
    apply(document());
    EXPECT_EQ(adsStarted, 1);
    EXPECT_EQ(analyticsStarted, 1);
    EXPECT_EQ(offerWhenAdsStarted, 10);  // the day's offer is ready before the ads start
    EXPECT_EQ(prefs().getInt("isnewvideoentrytestusertype"), 1);
    EXPECT_EQ(prefs().getInt("NewMiniGamesUser3_6"), 1);
    EXPECT_EQ(prefs().getInt("PebbleloftInstallState"), 1);
    EXPECT_EQ(prefs().getInt("FernquayInstallState"), 1);
    EXPECT_FALSE(prefs().hasKey("TallowmereInstallState"));
    // A mark already present is kept at 1, while an absent one is written as 2. The key has to go
    // before the second run to reach the other branch.
    prefs().deleteKey("NewMiniGamesUser3_6");
    apply(document());
    EXPECT_EQ(prefs().getInt("NewMiniGamesUser3_6"), 2);
}

// The gate of 10 lets every bucket from 0 to 9 through and 40 finished levels are enough, so that
// each test only has to change the condition it is about. The two counters tell an introduction
// from a calendar reload.
class DailyChallenge : public NewCelueInit {
  protected:
    DailyChallenge() {
        Json d = document();
        d["Strategies"]["DailyChallenge_enable"] = 10;
        load(d);
        prefs().setInt("finishnum", 40);
        StrategyLinks::get().openDailyIntroduction = [this] { ++introductions; };
        CoreLinks::get().loadDailyCalendar = [this] { ++reloads; };
    }
    int introductions = 0;
    int reloads = 0;
};

// 2024 is a leap year, so ten seconds before midnight on 29 February the next day is 1 March. The
// first call offers the challenge, returns true and stores the date; a second call on the same day
// returns false.
TEST_F(DailyChallenge, RollsOverAtMidnightAcrossTheMonthEnd) {
    testing_support::TestApp::setLocalTime(2024, 2, 29, 23, 59, 50);
    EXPECT_TRUE(NewCelue::IsDailychallenge(true));
    EXPECT_EQ(introductions, 1);
    EXPECT_EQ(prefs().getString("dailydate"), "02/29/2024");
    EXPECT_TRUE(ShareClass::DailyGame());
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_EQ(introductions, 1);
    const int loadedWhenOffered = reloads;  // the challenge coming on loads the calendar too

    // These are the traces of a day that was played. The roll-over must clear them, and the stored
    // level is also what lets the puzzle number move on.
    prefs().setInt("dailydatelevel", 2);
    prefs().setString("EnglishBonusW", "OWL");
    prefs().setInt("dailybtnclick", 3);
    engine::Clock::advance(std::chrono::seconds(20));
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_EQ(prefs().getString("dailydate"), "03/01/2024");
    EXPECT_EQ(prefs().getInt("Englishdailylevel"), 1);
    EXPECT_FALSE(prefs().hasKey("dailydatelevel"));
    EXPECT_FALSE(prefs().hasKey("EnglishBonusW"));
    EXPECT_EQ(prefs().getInt("dailybtnclick"), 0);
    EXPECT_EQ(reloads, loadedWhenOffered + 1);
    EXPECT_EQ(introductions, 1);

    // A day whose puzzles were never started does not move the puzzle on.
    testing_support::TestApp::setLocalTime(2024, 3, 2, 8);
    // The earlier roll-over removed the day's level and nothing wrote it again, so the puzzle
    // number stays at 1. The calendar is loaded again all the same, even though the argument is
    // false.
    EXPECT_FALSE(NewCelue::IsDailychallenge(false));
    EXPECT_EQ(prefs().getInt("Englishdailylevel"), 1);
    EXPECT_EQ(reloads, loadedWhenOffered + 2);
}

TEST_F(DailyChallenge, OnlyForEnglishPlayersPastLevel32) {
    prefs().setInt("finishnum", 31);
    // The flag is switched on first, so the check shows that the call turns it off and does not
    // merely leave it off.
    ShareClass::setDailyGame(true);
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_FALSE(ShareClass::DailyGame());
    prefs().setInt("finishnum", 40);
    ShareClass::languenow = 1;
    prefs().setInt("Germanfinishnum", 400);
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_FALSE(prefs().hasKey("dailydate"));
    EXPECT_EQ(introductions, 0);
}

// While fbFlag is set and no date is stored, the call returns false and writes no date. Once a
// date has arrived, here yesterday's, it is brought up to today, still without offering the
// challenge.
TEST_F(DailyChallenge, WaitsAfterACloudRestoreUntilItHasADate) {
    NewCelue::fbFlag = true;
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_FALSE(prefs().hasKey("dailydate"));
    prefs().setString("dailydate", "03/09/2024");
    EXPECT_FALSE(NewCelue::IsDailychallenge(true));
    EXPECT_EQ(prefs().getString("dailydate"), "03/10/2024");
}

class Notifications : public NewCelueInit {
  protected:
    Notifications() {
        Json d = document();
        d["Strategies"]["Notification"] = {
            {"BarDays", "1,3,0,9"},
            {"Content",
             {{{"Sentence", {{"US", "Bonus waits"}, {"DE", "Bonus wartet"}}}, {"Days", "2,0"}},
              {{"Sentence", {{"US", "Find {0} today"}}}, {"Days", "1"}},
              {{"Sentence", {{"US", "X"}}}, {"Days", "3"}}}}};
        load(d);
        StrategyLinks::get().scheduleNotice = [this](int id, long long delay, const std::string& text) {
            scheduled.push_back({id, delay, text});
        };
        // The angle brackets make the fallback texts recognisable, so an expectation can tell a
        // language string from a sentence of the document.
        for (const char* key : {"tuisong0", "tuisong1", "tuisong2"})
            LanguageService::Instance().Strings[key] = "<" + std::string(key) + ">";
    }

    struct Notice {
        int id;
        long long delay;
        std::string text;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> scheduled;
};

// At 18:30 the evening hour is 90 minutes or 5400 seconds away, so day 1 is due in 86400 + 5400 =
// 91800 seconds and day 3 in 264600. Notices keep the order of BarDays. The lone "X" of day 3
// gives way to the language string of its position, and day 9, listed by no entry, has an empty
// text.
TEST_F(Notifications, AreDueAtEightInTheEveningOfTheirDays) {
    StrategyLinks::get().noticeWord = [] { return std::optional<std::string>("PLANT"); };
    testing_support::TestApp::setLocalTime(2024, 3, 10, 18, 30);
    celue->sentNotice();
    EXPECT_EQ(scheduled, (std::vector<Notice>{{1, 91800, "Find PLANT today"},
                                              {3, 264600, "<tuisong2>"},
                                              {0, 5400, "Bonus waits"},
                                              {9, 9 * 86400 + 5400, ""}}));
    EXPECT_EQ(NewCelue::giftday, 3);
    scheduled.clear();
    testing_support::TestApp::setLocalTime(2024, 3, 10, 21, 30);
    celue->sentNotice();
    // Index 2 is day 0, the third number in BarDays. At 21:30 its hour passed 90 minutes ago, and
    // the delay is handed on as a negative number.
    EXPECT_EQ(scheduled.at(2).delay, -5400);
}

TEST_F(Notifications, WordReminderWithoutAWordUsesTheBonusText) {
    EXPECT_EQ(celue->getNoticeContent(1), "Bonus waits");
    ShareClass::languenow = 1;
    EXPECT_EQ(celue->getNoticeContent(1), "Bonus wartet");
    // A sentence of a single "x" counts as no text, so the language string belonging to entry 0
    // takes its place.
    celue->config->Strategies->Notification.Content[0].Sentence.DE = "x";
    EXPECT_EQ(celue->getNoticeContent(1), "<tuisong0>");
}

TEST_F(Notifications, NothingIsScheduledWithoutADocument) {
    celue->config.reset();
    celue->sentNotice();
    EXPECT_TRUE(scheduled.empty());
}

// This is the flag that makes the daily challenge wait for a restored date.
TEST_F(NewCelueInit, ALoginMarksTheStrategy) {
    ShareClass::loginGx();
    EXPECT_TRUE(NewCelue::fbFlag);
}

}  // namespace
