// The getters of the strategy object: prices, gates and rewards against small documents.
#include "game/core/strategy/NewCelue.h"

#include <gtest/gtest.h>

#include <climits>

#include "game/core/language/LanguageService.h"
#include "game/core/startup/CoreLinks.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game;
using namespace game_testing;

using Json = engine::io::json::Json;

// The getters read their prices from the chosen user record, so the helper sets that record
// directly. No purchase, country or play time has to be arranged to reach it.
class NewCelueGetters : public StrategyFixture {
  protected:
    // A non-paying player with the given no-pay record, the document otherwise `extra`.
    NewCelue& withUsertype(Json usertype, Json d = document()) {
        d["Strategies"]["User_type"]["NoPay_User"] = std::move(usertype);
        NewCelue& c = load(d);
        // The record is taken from the loaded configuration rather than from the Json, so the
        // getters see it as the loader left it.
        c.Usertype = c.config->Strategies->User_type.NoPay_User;
        return c;
    }
};

// `newest` decides whether the current level is the next unfinished one, and `videoDiscount`
// whether the discount earned by a video is pending.
struct HintCase {
    const char* name;
    int paidForecast;
    int maxLevelFinish;
    bool weekly;
    bool newest;
    bool videoDiscount;
    int expected;
};

class HintPrice : public NewCelueGetters, public ::testing::WithParamInterface<HintCase> {};

// From a price of 25, half is 12 and seventy percent is 17, both with the fraction dropped. Group
// 2 pays half as a beginner and group 3 with a weekly card; group 1 meets both conditions in its
// row and still pays 25.
TEST_P(HintPrice, FollowsGroupsAndDiscounts) {
    const auto& c = GetParam();
    NewCelue& celue = withUsertype({{"Hint_Price", 25}});
    Strategy::PaidForecast = c.paidForecast;
    prefs().setInt("MaxLevelFinish", c.maxLevelFinish);
    StrategyLinks::get().weeklyCardSubscribed = [&] { return c.weekly; };
    prefs().setInt("finishnum", 40);
    // 40 levels are finished, so level 40 is the newest one and 12 is an old one. The video
    // discount counts only on the newest.
    ShareClass::level = c.newest ? 40 : 12;
    if (c.videoDiscount) prefs().setInt("has30hintoffnextlevel", 1);
    EXPECT_EQ(celue.GethintPrice(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, HintPrice,
                         ::testing::Values(HintCase{"Plain", 0, 20, false, true, false, 25},
                                           HintCase{"VideoDiscountOnNewest", 0, 20, false, true, true, 17},
                                           HintCase{"VideoDiscountOnlyOnNewest", 0, 20, false, false, true,
                                                    25},
                                           HintCase{"Group2Beginner", 2, 3, false, false, false, 12},
                                           HintCase{"Group3WeeklyCard", 3, 20, true, false, false, 12},
                                           HintCase{"Group2Veteran", 2, 20, false, true, true, 17},
                                           HintCase{"Group1NoHalfPrice", 1, 3, true, false, false, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// Prices where p x 0.7 in doubles falls just below the whole number it means (90 x 0.7 = 62.99...).
struct DiscountRow {
    int price;
    int seventyPercent;
    int half;
};

class HintDiscount : public NewCelueGetters, public ::testing::WithParamInterface<DiscountRow> {};

// Each row is checked twice, first with the video discount and then with the beginner's half
// price. The small prices show the truncation: 25 gives 17 and 12, and 1 gives 0 for both.
TEST_P(HintDiscount, IsTheExactProductTruncated) {
    const auto& row = GetParam();
    prefs().setInt("finishnum", 40);
    ShareClass::level = 40;
    prefs().setInt("has30hintoffnextlevel", 1);
    EXPECT_EQ(withUsertype({{"Hint_Price", row.price}}).GethintPrice(), row.seventyPercent)
        << "video discount";

    // The video discount is still pending here and the level is still the newest, so the second
    // check also shows that the two do not add up: 90 costs 45, not half of 63.
    Strategy::PaidForecast = 2;
    prefs().setInt("MaxLevelFinish", 3);
    EXPECT_EQ(withUsertype({{"Hint_Price", row.price}}).GethintPrice(), row.half) << "beginner half price";
}

INSTANTIATE_TEST_SUITE_P(Table, HintDiscount,
                         ::testing::Values(DiscountRow{90, 63, 45}, DiscountRow{170, 119, 85},
                                           DiscountRow{180, 126, 90}, DiscountRow{330, 231, 165},
                                           DiscountRow{340, 238, 170}, DiscountRow{350, 245, 175},
                                           DiscountRow{360, 252, 180}, DiscountRow{700, 490, 350},
                                           DiscountRow{25, 17, 12}, DiscountRow{1, 0, 0},
                                           DiscountRow{0, 0, 0}),
                         [](const auto& info) { return "Price" + std::to_string(info.param.price); });

// A row number past its table takes the last entry and one below it the first, so 11 gives 30 and
// -1 gives 10. Repeated misses on the same table leave a single log entry.
TEST_F(NewCelueGetters, PriceRowsPastTheirTablesUseTheLastEntryAndLogOnce) {
    testing_support::LogCapture log;
    NewCelue& c = withUsertype(
        {{"Definition0_7", {10, 20, 30}}, {"LetterHints_Coins4_7", {200, 250}}, {"Number_Price", 40}});
    EXPECT_EQ(c.GetDefinition(1), 20);
    EXPECT_EQ(c.GetDefinition(2), 30);
    EXPECT_EQ(c.GetDefinition(11), 30);
    EXPECT_EQ(c.GetDefinition(12), 30);
    EXPECT_EQ(c.GetDefinition(-1), 10);
    EXPECT_EQ(log.count("Definition0_7"), 1u);
    // The letter-hint table starts at length 4: 4 reads entry 0, 5 reads entry 1, and 7 falls back
    // to that last entry. Length 3 has no entry of its own and gives 150 here.
    EXPECT_EQ(c.GetLetterHintsCoins(3), 150);
    EXPECT_EQ(c.GetLetterHintsCoins(4), 200);
    EXPECT_EQ(c.GetLetterHintsCoins(5), 250);
    EXPECT_EQ(c.GetLetterHintsCoins(7), 250);
    EXPECT_EQ(log.count("LetterHints_Coins4_7"), 1u);
    EXPECT_EQ(c.GetKeyNumPrice(), 40);
}

TEST_F(NewCelueGetters, UnlockLevelsPastTheTableUseTheLastEntry) {
    Json d = document();
    d["Strategies"]["Test_MiniGames"]["Unlock_Levels"] = {5, 10};
    testing_support::LogCapture log;
    NewCelue& c = load(d);
    EXPECT_EQ(c.Unlock_Levels().size(), 2u);
    // Index 1 is the last real entry and must not be logged. Only index 8 runs past the two
    // levels, which accounts for the single entry counted below.
    EXPECT_EQ(c.GetMiniGameUnlockLevel(1), 10);
    EXPECT_EQ(c.GetMiniGameUnlockLevel(8), 10);
    EXPECT_EQ(log.count("Unlock_Levels"), 1u);
}

// With no entry there is nothing to fall back on, so the getters return zero or an empty text and
// report the empty table in the log.
TEST_F(NewCelueGetters, EmptyTablesGiveZero) {
    testing_support::LogCapture log;
    NewCelue& c = withUsertype(Json::object());
    EXPECT_EQ(c.GetDefinition(3), 0);
    EXPECT_EQ(c.GetLetterHintsCoins(5), 0);
    EXPECT_EQ(c.GetMiniGameUnlockLevel(0), 0);
    EXPECT_EQ(c.getRcontent(0), "");
    EXPECT_TRUE(log.contains("is empty"));
}

// Which side of the threshold each gate opens on: "below" for quests, the social login and the
// daily challenge; "at most" for the letter hints and the frog.
struct GateCase {
    // A lower bucket opens more gates. The two threshold kinds differ only where bucket and
    // threshold are equal.
    int bucket;
    int threshold;
    bool quest;   // and fbactive
    bool atMost;  // MulActive and frogQuest
    bool daily;
};

class BucketGates : public NewCelueGetters, public ::testing::WithParamInterface<GateCase> {};

// Bucket 4 against threshold 4 is the row that tells the two comparisons apart. With 0 against 0
// the "below" gates are shut for everyone, while the "at most" gates still admit bucket 0.
TEST_P(BucketGates, CompareTheBucketAsTheGateSays) {
    const auto& c = GetParam();
    Json d = document();
    for (const char* gate :
         {"Quest_enable", "Facebook_enable", "LetterHints_enable", "UFO_Enable", "DailyChallenge_enable"}) {
        d["Strategies"][gate] = c.threshold;
    }
    // The first frog level is 20 and 40 levels are finished, so the level conditions of these
    // gates are already met and the bucket alone decides.
    d["Strategies"]["UFO_Levels"]["EN"]["SingleLevels"] = "20,31";
    NewCelue& celue = load(d);
    prefs().setInt("usertype4_0", c.bucket);
    prefs().setInt("finishnum", 40);
    ShareClass::level = 40;
    EXPECT_EQ(celue.questActive(), c.quest);
    EXPECT_EQ(celue.fbactive(), c.quest);
    EXPECT_EQ(celue.MulActive(), c.atMost);
    EXPECT_EQ(celue.frogQuest(), c.atMost);
    EXPECT_EQ(NewCelue::IsDailychallenge(false), c.daily);
}

INSTANTIATE_TEST_SUITE_P(Table, BucketGates,
                         ::testing::Values(GateCase{4, 4, false, true, false},
                                           GateCase{4, 5, true, true, true},
                                           GateCase{5, 4, false, false, false},
                                           GateCase{0, 0, false, true, false},
                                           GateCase{9, 10, true, true, true}));

TEST_F(NewCelueGetters, MultiLetterHintNeedsLevel30AndAnotherLevelThanLastTime) {
    Json d = document();
    d["Strategies"]["LetterHints_enable"] = 9;
    NewCelue& c = load(d);
    ShareClass::level = 29;
    EXPECT_FALSE(c.MulActive());
    ShareClass::level = 30;
    EXPECT_TRUE(c.MulActive());
    // mulhintLV holds the level on which the hint was last used. As it equals the current level,
    // the hint is withheld although level 30 is high enough.
    prefs().setInt("mulhintLV", 30);
    EXPECT_FALSE(c.MulActive());
}

// The smallest listed level is 6. Five finished levels are too few and six are enough, so the
// later entry 13 plays no part in opening the quest.
TEST_F(NewCelueGetters, FrogQuestWaitsForTheFirstFrogLevel) {
    Json d = document();
    d["Strategies"]["UFO_Enable"] = 9;
    d["Strategies"]["UFO_Levels"]["EN"]["SingleLevels"] = "6,13";
    NewCelue& c = load(d);
    prefs().setInt("finishnum", 5);
    EXPECT_FALSE(c.frogQuest());
    prefs().setInt("finishnum", 6);
    EXPECT_TRUE(c.frogQuest());
}

// `levelNumber` counts from 1 as the document does, while ShareClass::level counts from 0. The
// tests convert with a minus one.
struct FrogCase {
    int interval;
    int levelNumber;  // counted from 1
    bool newest;
    int language;
    bool expected;
};

class FrogLevels : public NewCelueGetters, public ::testing::WithParamInterface<FrogCase> {};

// English uses the list 5 and 12 and then every tenth level from 20, so 30 has a frog and 25 does
// not. Language 2 reads "Other" instead, where 7 and 60 have one and 5 does not. An interval of 0
// leaves only the start level, 20 but not 30; with -1, level 21 has a frog and 19, below the
// start, has none.
TEST_P(FrogLevels, ComeOnSingleAndRegularLevelsOfTheNewestLevel) {
    const auto& c = GetParam();
    Json d = document();
    d["Strategies"]["UFO_Enable"] = 9;
    d["Strategies"]["UFO_Levels"]["EN"] = {
        {"SingleLevels", "5,12"}, {"Regular_StartLevel", 20}, {"Regular_LevelIntervel", c.interval}};
    d["Strategies"]["UFO_Levels"]["Other"] = {
        {"SingleLevels", "7"}, {"Regular_StartLevel", 50}, {"Regular_LevelIntervel", c.interval}};
    NewCelue& celue = load(d);
    ShareClass::languenow = c.language;
    ShareClass::level = c.levelNumber - 1;
    // The finished count equals the zero-based level when the level is the newest one. Otherwise
    // it is put four higher, which makes the level an old one and keeps the frog away. Each
    // language has its own key.
    prefs().setInt(ShareClass::FinishnumArr[c.language], c.newest ? c.levelNumber - 1 : c.levelNumber + 3);
    EXPECT_EQ(celue.FrogActive(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FrogLevels,
                         ::testing::Values(FrogCase{10, 5, true, 0, true}, FrogCase{10, 6, true, 0, false},
                                           FrogCase{10, 12, true, 0, true}, FrogCase{10, 19, true, 0, false},
                                           FrogCase{10, 20, true, 0, true}, FrogCase{10, 25, true, 0, false},
                                           FrogCase{10, 30, true, 0, true}, FrogCase{10, 40, true, 0, true},
                                           FrogCase{10, 30, false, 0, false}, FrogCase{10, 5, true, 2, false},
                                           FrogCase{10, 7, true, 2, true}, FrogCase{10, 60, true, 2, true},
                                           FrogCase{0, 20, true, 0, true}, FrogCase{0, 30, true, 0, false},
                                           FrogCase{-1, 21, true, 0, true},
                                           FrogCase{-1, 19, true, 0, false}));

// Index 4 is level number 5, which is listed and newest, so only the bucket changes between the
// two calls: 3 equals the gate and passes, 4 exceeds it.
TEST_F(NewCelueGetters, FrogNeedsTheBucketAtMostTheGate) {
    Json d = document();
    d["Strategies"]["UFO_Enable"] = 3;
    d["Strategies"]["UFO_Levels"]["EN"]["SingleLevels"] = "5";
    NewCelue& c = load(d);
    ShareClass::level = 4;
    prefs().setInt("finishnum", 4);
    prefs().setInt("usertype4_0", 3);
    EXPECT_TRUE(c.FrogActive());
    prefs().setInt("usertype4_0", 4);
    EXPECT_FALSE(c.FrogActive());
}

// An entry reads as last pack, colon, lowest reward, dash and an upper limit that is not itself
// paid. Packs 0 to 5 therefore draw 100 to 149 and packs 6 to 20 draw 200 to 299; pack 21 is past
// the table and draws 90 to 99.
TEST_F(NewCelueGetters, PackageRewardTakesTheFirstRangeReachingThePack) {
    testing_support::LogCapture log;
    NewCelue& c = withUsertype({{"Package_reward", {"bad", "5:100-150", "20:200-300"}}});
    const auto drawRange = [&](int pack) {
        ShareClass::Pack = pack;
        // The two bounds start at the opposite ends of int, so the first draw replaces both.
        int lo = INT_MAX;
        int hi = INT_MIN;
        for (int i = 0; i < 400; ++i) {
            const int v = c.GetPackageReward();
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_EQ(drawRange(0), (std::pair{100, 149}));
    EXPECT_EQ(drawRange(5), (std::pair{100, 149}));
    EXPECT_EQ(drawRange(6), (std::pair{200, 299}));
    EXPECT_EQ(drawRange(20), (std::pair{200, 299}));
    EXPECT_EQ(drawRange(21), (std::pair{90, 99}));
    // The unreadable entry "bad" is skipped on every one of the 2000 draws but reported a single
    // time.
    EXPECT_EQ(log.count("Package_reward"), 1u);
}

// An expected 3 or 5 comes from the usual list, 7 only from the test list and 2 from neither, so
// the number tells which list was used.
struct StarWordCase {
    const char* name;
    const char* testCountry;
    const char* testTime;
    const char* country;
    int level;
    int expected;
};

class StarWordCoins : public NewCelueGetters, public ::testing::WithParamInterface<StarWordCase> {};

// The clock stands at 10 March 2024. A range ending that day is still on and one ending the day
// before is over. Country and dates must both fit, and dates that cannot be read count as not
// fitting. Within a list the level must lie below the entry: level 10 skips the entry for 10 and
// gets the 5 coins of the next.
TEST_P(StarWordCoins, UseTheTestListOnlyInItsCountriesAndDays) {
    const auto& c = GetParam();
    Json d = document();
    d["Strategies"]["SpecialWord"] = {{"Set", {{{"Level", 10}, {"Coins", 3}}, {{"Level", 50}, {"Coins", 5}}}},
                                      {"Test", {{{"Level", 100}, {"Coins", 7}}}},
                                      {"TestCountry", c.testCountry},
                                      {"TestTime", c.testTime}};
    NewCelue& celue = load(d);
    // The country is set by hand in lower case and has to match "US,GB" all the same.
    celue.contry = c.country;
    ShareClass::level = c.level;
    EXPECT_EQ(celue.getSpewCoin(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StarWordCoins,
    ::testing::Values(StarWordCase{"SetFirstEntry", "x", "20240301-20240331", "us", 5, 3},
                      StarWordCase{"LevelMustBeBelowTheEntry", "x", "", "us", 10, 5},
                      StarWordCase{"PastTheList", "x", "", "us", 60, 2},
                      StarWordCase{"TestInCountryAndDays", "US,GB", "20240301-20240331", "us", 5, 7},
                      StarWordCase{"TestLastDayIncluded", "us", "20240301-20240310", "us", 5, 7},
                      StarWordCase{"TestOver", "us", "20240201-20240309", "us", 5, 3},
                      StarWordCase{"TestOtherCountry", "us,gb", "20240301-20240331", "fr", 5, 3},
                      StarWordCase{"TestDatesUnreadable", "us", "soon", "us", 5, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The generator decides what a level offers, so its sequence is pinned number by number. A
// different sequence would give the same level another offer.
TEST(NewCelueSeededRandom, MatchesTheSubtractiveGeneratorOfEveryDevice) {
    const auto bytes = [](std::int32_t seed) {
        NewCelue::SeededRandom r(seed);
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(r.next() % 256);
        return out;
    };
    EXPECT_EQ(bytes(0), (std::vector{26, 12, 70, 111, 93, 117, 228, 216}));
    EXPECT_EQ(bytes(1), (std::vector{70, 208, 134, 130, 64, 151, 228, 163}));
    // Seeds near the limits wrap around in 32 bits.
    EXPECT_EQ(bytes(INT_MAX), (std::vector{26, 12, 76, 111, 93, 115, 228, 216}));
    // The sign of the seed is dropped, so -1 behaves as 1. INT_MIN has no positive counterpart in
    // 32 bits and is treated as INT_MAX.
    EXPECT_EQ(bytes(INT_MIN), bytes(INT_MAX));
    EXPECT_EQ(bytes(-1), bytes(1));
    EXPECT_EQ(NewCelue::SeededRandom(1).next(100), 24);
    // Levels serve as seeds and the result as an index into three-entry tables, so no level, not
    // even -1, may give an index outside 0 to 2.
    for (int level = -1; level < 4000; ++level) {
        const int i = NewCelue::SeededRandom(level).next(3);
        ASSERT_TRUE(i >= 0 && i < 3) << level;
    }
}

// The level seeds the generator, the first draw picks the waiting time and the second the price
// factor. Swapping the draws would change the offers.
TEST_F(NewCelueGetters, SkipOfferIsTheSameForALevelEverywhere) {
    Json d = document();
    d["Strategies"]["Test_SkipLevel"] = {{"AfterTime", {3, 5, 8}},
                                         {"NeedCoinsByMultiplyHintPrice", {2, 4, 6}}};
    NewCelue& c = withUsertype({{"Hint_Price", 25}}, d);
    ShareClass::level = 7;
    ASSERT_TRUE(c.SetSkipPriceAndTime());
    const int time = c.GetSkipTime();
    const int price = c.GetSkipPrice();
    // A generator with the same seed replays the draws. Time and price sit in two statements
    // because the order of the calls matters. Waits are turned from minutes into seconds, 3
    // becoming 180, and factors are multiplied by the hint price, 2 x 25 = 50.
    NewCelue::SeededRandom r(7);
    EXPECT_EQ(time, (std::array{3, 5, 8}[r.next(3)] * 60));
    EXPECT_EQ(price, (std::array{2, 4, 6}[r.next(3)] * 25));

    NewCelue& other = withUsertype({{"Hint_Price", 25}}, d);
    // An offer for another level is computed in between, which shows that nothing of it carries
    // over into level 7.
    ShareClass::level = 8;
    other.SetSkipPriceAndTime();
    ShareClass::level = 7;
    ASSERT_TRUE(other.SetSkipPriceAndTime());
    EXPECT_EQ(other.GetSkipTime(), time);
    EXPECT_EQ(other.GetSkipPrice(), price);
}

TEST_F(NewCelueGetters, NoSkipOfferWithoutWaitsOrPrices) {
    Json d = document();
    d["Strategies"]["Test_SkipLevel"] = {{"NeedCoinsByMultiplyHintPrice", {2}}};
    NewCelue& c = load(d);
    // The odd value 11 marks the field. It must survive, because a refused offer leaves the
    // earlier waiting time untouched.
    c.skipTime = 11;
    EXPECT_FALSE(c.SetSkipPriceAndTime());
    EXPECT_EQ(c.GetSkipTime(), 11);
    d["Strategies"]["Test_SkipLevel"] = {{"AfterTime", {3}}};
    EXPECT_FALSE(load(d).SetSkipPriceAndTime());
}

// The largest values a document can hold give the largest offer the ranges allow, not an overflow.
TEST_F(NewCelueGetters, ExtremeDocumentValuesGiveTheLargestOfferTheRangesAllow) {
    using namespace game::Server::Data;
    Json d = document();
    // Each table has a single entry, so the draw has no influence. Wait, price factor and hint
    // price are each limited before they are multiplied, which the two products below rely on.
    d["Strategies"]["Test_SkipLevel"] = {{"AfterTime", {INT_MAX}},
                                         {"NeedCoinsByMultiplyHintPrice", {INT_MAX}}};
    NewCelue& c = withUsertype({{"Hint_Price", INT_MAX}}, d);
    ShareClass::level = 7;
    ASSERT_TRUE(c.SetSkipPriceAndTime());
    EXPECT_EQ(c.GetSkipTime(), kMaxSkipWaitMinutes * 60);
    EXPECT_EQ(c.GetSkipPrice(), kMaxSkipPriceFactor * kMaxCoins);
}

// A start level far below the first level counts the interval from level 0; negative weights weigh
// nothing, so their position is never drawn and their sum cannot overflow.
TEST_F(NewCelueGetters, ExtremeFrogStartsAndNegativeOfferWeightsStayMeaningful) {
    Json d = document();
    d["Strategies"]["UFO_Enable"] = 9;
    d["Strategies"]["UFO_Levels"]["EN"] = {{"Regular_StartLevel", INT_MIN}, {"Regular_LevelIntervel", 10}};
    // Only the third position has a weight above zero, so all 200 draws of tier 3 have to land on
    // index 2.
    d["Strategies"]["SpecialOffer"]["price2_99"] = {{{"Prob", INT_MIN}}, {{"Prob", INT_MIN}}, {{"Prob", 10}}};
    NewCelue& c = load(d);
    // Counted from level 0 with an interval of 10, levels 20 and 30 have a frog and 21 does not.
    // Subtracting the real start level from them would not fit in an int.
    for (const auto& [number, frog] : {std::pair{20, true}, std::pair{21, false}, std::pair{30, true}}) {
        ShareClass::level = number - 1;
        prefs().setInt("finishnum", number - 1);
        EXPECT_EQ(c.FrogActive(), frog) << number;
    }
    for (int i = 0; i < 200; ++i) ASSERT_EQ(c.speAdd(3), 2);
}

// Asking for the threshold also sets the timer, so specialTime is read after each call: 200 coins
// and 1500 without a purchase, 500 and 1200 after two.
TEST_F(NewCelueGetters, SpecialOfferThresholdAndTimerFollowPurchases) {
    NewCelue& c = load(document());
    EXPECT_EQ(c.ToSpecialCoin(), 200);
    EXPECT_EQ(c.specialTime, 1500);
    prefs().setInt("hsales", 2);
    EXPECT_EQ(c.ToSpecialCoin(), 500);
    EXPECT_EQ(c.specialTime, 1200);
}

// Without a purchase the call counts nothing. With small packs each call adds one to buynums4_4,
// and the third sets the mark.
TEST_F(NewCelueGetters, LargePayerAfterThreePurchasesOrOneLargePack) {
    NewCelue::IsbigR();
    EXPECT_FALSE(prefs().hasKey("buynums4_4"));
    prefs().setInt("hsales", 2);
    NewCelue::IsbigR();
    NewCelue::IsbigR();
    EXPECT_FALSE(prefs().hasKey("buytypebig"));
    NewCelue::IsbigR();
    EXPECT_EQ(prefs().getInt("buynums4_4"), 3);
    EXPECT_TRUE(prefs().hasKey("buytypebig"));

    // Both keys are removed so that the single call with hsales at 14 cannot owe its mark to the
    // purchases counted before.
    prefs().deleteKey("buytypebig");
    prefs().deleteKey("buynums4_4");
    prefs().setInt("hsales", 14);
    NewCelue::IsbigR();
    EXPECT_TRUE(prefs().hasKey("buytypebig"));
}

// Weights are shares of ten: 3, 3 and 4 give about 3000, 3000 and 4000 of 10000 draws. The
// tolerance of 300 is about six standard deviations, as the deviation is at most 50.
TEST_F(NewCelueGetters, OfferWeightsChooseEachPositionByItsShare) {
    Json d = document();
    d["Strategies"]["SpecialOffer"]["price2_99"] = {{{"Prob", 3}}, {{"Prob", 3}}, {{"Prob", 4}}};
    d["Strategies"]["SpecialOffer"]["price0_99"] = {{{"Prob", 2}}, {{"Prob", 5}}};
    d["Strategies"]["Special_Offer_LargePayUser"]["price49_99"] = {{{"Prob", 0}}, {{"Prob", 10}}};
    NewCelue& c = load(d);
    const auto shares = [&](int tier) {
        std::array<int, 3> counts{};
        // The checked access throws if a drawn position lies outside the three counted ones,
        // instead of writing past the array.
        for (int i = 0; i < 10000; ++i) ++counts.at(c.speAdd(tier));
        return counts;
    };
    const auto weighted = shares(3);
    EXPECT_NEAR(weighted[0], 3000, 300);
    EXPECT_NEAR(weighted[1], 3000, 300);
    EXPECT_NEAR(weighted[2], 4000, 300);
    // Weights adding up to 7 leave the missing 3 to the first position; tier 7 of the usual
    // tables is the 0.99 list.
    const auto shortList = shares(7);
    // The weights are 2 and 5. The missing 3 go to the first position, which makes it 5 against 5.
    EXPECT_NEAR(shortList[0], 5000, 300);
    EXPECT_NEAR(shortList[1], 5000, 300);
    EXPECT_EQ(shares(6)[0], 10000);  // no list at all
    prefs().setInt("buytypebig", 1);
    // The large-payer table reads the 49.99 list for the same tier 7. Its first weight is 0, so
    // all draws fall on the second position.
    EXPECT_EQ(shares(7)[1], 10000);
}

// Listed levels count from 1, so level index 9 is the listed 10. The index is remembered in adsL
// and blocks a second popup on the same level. DayLevel 50 is never reached here, which keeps the
// install-day rule out of the way.
TEST_F(NewCelueGetters, RemoveAdsPopsOnListedLevelsOnceEach) {
    Json d = document();
    d["Strategies"]["RemoveADS"] = {{"Nomal", {{"Level", "10,20"}, {"Day", "1"}, {"DayLevel", 50}}},
                                    {"PopupTimes", 3},
                                    {"TestCountry", "x"}};
    NewCelue& c = load(d);
    ShareClass::level = 9;
    EXPECT_TRUE(c.isRemoveAds());
    EXPECT_EQ(prefs().getInt("adsL"), 9);
    EXPECT_FALSE(c.isRemoveAds());
    ShareClass::level = 19;
    prefs().setInt("hsales", 1);
    EXPECT_FALSE(c.isRemoveAds());
    prefs().setInt("hsales", 0);
    // PopupTimes is 3: a count of 4 blocks the popup and a count of exactly 3 still lets it
    // through.
    prefs().setInt("removePopTimes", 4);
    EXPECT_FALSE(c.isRemoveAds());
    prefs().setInt("removePopTimes", 3);
    EXPECT_TRUE(c.isRemoveAds());
}

// Each call stands for one game and each load for a new run of the program, which starts counting
// games again. With DayLevel 2 the second game of a listed day shows the popup, and the stored day
// then keeps it away in later runs.
TEST_F(NewCelueGetters, RemoveAdsPopsOncePerListedInstallDay) {
    Json d = document();
    d["Strategies"]["RemoveADS"] = {{"Nomal", {{"Level", ""}, {"Day", "1,3"}, {"DayLevel", 2}}},
                                    {"Test", {{"Level", ""}, {"Day", "2"}, {"DayLevel", 1}}},
                                    {"TestCountry", "x"},
                                    {"TestDate", "20240301-20240331"}};
    installedOn("03/09/2024");  // today is day 1
    ShareClass::level = 4;
    NewCelue& c = load(d);
    EXPECT_FALSE(c.isRemoveAds());  // first game of the run
    EXPECT_TRUE(c.isRemoveAds());   // the DayLevel-th game
    EXPECT_EQ(prefs().getInt("RemAdsDay"), 1);
    NewCelue& nextRun = load(d);
    EXPECT_FALSE(nextRun.isRemoveAds());
    EXPECT_FALSE(nextRun.isRemoveAds());

    testing_support::TestApp::setLocalTime(2024, 3, 11);  // day 2: not on the schedule
    NewCelue& dayTwo = load(d);
    EXPECT_FALSE(dayTwo.isRemoveAds());
    EXPECT_FALSE(dayTwo.isRemoveAds());

    // With the test schedule on, its days count instead.
    d["Strategies"]["RemoveADS"]["TestCountry"] = "us";
    // On day 2 the test list applies and its DayLevel is 1, so the first game is enough. The
    // stored day is still 1 and does not block it.
    EXPECT_TRUE(load(d).isRemoveAds());
}

// The position of the level in its list selects the entry of the type list: level number 15 gives
// type 1 and 40 gives type 2. No prompt is -1, which also results when RateL already holds this
// level or when rted is set.
TEST_F(NewCelueGetters, RatingPromptOnListedLevelsNotYetPrompted) {
    Json d = document();
    d["Strategies"]["Review"]["TypeArr"] = {{{"Country", "us"}, {"Level", "15,40"}, {"Type", "1,2"}},
                                            {{"Level", "12"}, {"Type", "2"}},
                                            {{"Level", "10,30"}, {"Type", "1"}}};
    NewCelue& c = load(d);
    c.Rtype = 0;
    ShareClass::level = 14;
    EXPECT_EQ(c.getRtype(), 1);
    ShareClass::level = 39;
    EXPECT_EQ(c.getRtype(), 2);
    ShareClass::level = 13;
    EXPECT_EQ(c.getRtype(), -1);
    ShareClass::level = 14;
    prefs().setInt("RateL", 14);
    EXPECT_EQ(c.getRtype(), -1);
    prefs().setInt("RateL", 13);
    EXPECT_EQ(c.getRtype(), 1);
    prefs().setInt("rted", 1);
    EXPECT_EQ(c.getRtype(), -1);
    prefs().deleteKey("rted");
    // The mark of the earlier prompt is cleared so that it cannot affect the levels tried below.
    prefs().setInt("RateL", 0);

    // A "Type" list shorter than its "Level" list gives its last type.
    testing_support::LogCapture log;
    c.Rtype = 2;
    ShareClass::level = 29;
    EXPECT_EQ(c.getRtype(), 1);
    // A group past the list reads the last group.
    c.Rtype = 7;
    // The list has three groups, so group 7 reads the third. Level number 10 is listed there with
    // type 1, and the overrun is reported in the log.
    ShareClass::level = 9;
    EXPECT_EQ(c.getRtype(), 1);
    EXPECT_TRUE(log.contains("TypeArr"));
}

// In Italian the document's text is passed over, and the language string is found by the key
// "Ratetext" followed by the index.
TEST_F(NewCelueGetters, RatingTextsComeFromTheDocumentInEnglishOnly) {
    Json d = document();
    d["Strategies"]["Review"]["Content"] = {"first", "second"};
    LanguageService::Instance().Strings["Ratetext1"] = "[Ratetext1]";
    NewCelue& c = load(d);
    EXPECT_EQ(c.getRcontent(1), "second");
    ShareClass::languenow = lang::Italian;
    EXPECT_EQ(c.getRcontent(1), "[Ratetext1]");
}

// `markerKept` tells whether remindversion4_0 keeps the 5 stored beforehand or is back at 0.
struct RemindCase {
    const char* version;
    int expected;
    bool markerKept;
};

class RemindTimes : public NewCelueGetters, public ::testing::WithParamInterface<RemindCase> {};

// Versions are listed without their dot, so "3.9" matches 39 and is reminded 3 times. The blank in
// "30, 31" must not prevent "3.1" from matching. Versions that are not reminded, such as the
// current 4.1 or the unlisted 3.05, also clear the marker.
TEST_P(RemindTimes, ByTheRunningVersion) {
    const auto& c = GetParam();
    Json d = document();
    d["Update"] = {{"Current_Version", 41},
                   {"Type",
                    {{{"RemindTimes", 3}, {"RemindVersion", "38,39,40"}},
                     {{"RemindTimes", 101}, {"RemindVersion", "30, 31"}}}}};
    NewCelue& celue = load(d);
    prefs().setInt("remindversion4_0", 5);
    EXPECT_EQ(celue.getRemindTimes(c.version), c.expected);
    EXPECT_EQ(prefs().getInt("remindversion4_0"), c.markerKept ? 5 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, RemindTimes,
                         ::testing::Values(RemindCase{"4.1", 0, false}, RemindCase{"3.9", 3, true},
                                           RemindCase{"3.1", 101, true}, RemindCase{"3.05", 0, false},
                                           RemindCase{"5.0", 0, false}));

// Only the title is put into capitals, and that has to work beyond ASCII: the French "à" becomes
// "À". Text and button stay as they are written.
TEST_F(NewCelueGetters, UpdateTextsInTheCurrentLanguage) {
    Json d = document();
    d["Update"]["Popup"] = {{"Title", {{"US", "New version"}, {"FR", "Mise à jour"}}},
                            {"Content", {{"US", "Get it"}, {"FR", "Installez-la"}}},
                            {"Button", {{"US", "Update"}, {"FR", "Mettre à jour"}}}};
    d["Update"]["NewAppID"] = "glintmoor";
    NewCelue& c = load(d);
    EXPECT_EQ(c.getUpdateContent(), (std::array<std::string, 3>{"NEW VERSION", "Get it", "Update"}));
    ShareClass::languenow = 2;
    EXPECT_EQ(c.getUpdateContent(),
              (std::array<std::string, 3>{"MISE À JOUR", "Installez-la", "Mettre à jour"}));
    EXPECT_EQ(c.GetAppid(), "glintmoor");
}

}  // namespace
