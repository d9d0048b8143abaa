// Interstitials: the end-of-level one paced by its time stamp and the strategy's gates and always
// ending in exactly one "NeedOpenFinishAfterInter", and the one behind the cover when the player
// comes back to the app, decided by what the trip out of the app was.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/io/Dates.h"
#include "game/core/state/GameData.h"
#include "game/core/strategy/Strategy.h"
#include "tests/game/services/AdFixture.h"

namespace {

using game::AD;
using services_testing::AdTest;

// Preference key of the level-end time stamp. The tests go past AD and use it directly to check
// that the stamp is absent, to spoil it and to parse what was written, so it has to match the
// stored key letter for letter.
constexpr const char* kTimeKey = "LastShowInterstitalTime";

// Reads the static counter through the class name, because the route lambdas further down have no
// fixture of their own to ask.
int levelEnds() {
    return AdTest::raised["NeedOpenFinishAfterInter"];
}

// The public using declarations and helpers exist for the EndCase routes: those are lambdas
// outside the class that get the fixture by reference and could not reach protected members.
class AdInterstitialTest : public AdTest {
  public:
    using AdTest::ads;
    using AdTest::app;
    using AdTest::comeBack;
    using AdTest::interstitialTells;
    using AdTest::leave;
    using AdTest::prefs;

  protected:
    // Ads are started before the test body runs, so whatever a body sets acts on ads that are
    // already running, not on their start.
    AdInterstitialTest() { startAds(); }

  public:
    // A level end with an interstitial that shows.
    void levelEndWithAnAd() {
        // The flag has to be set before the call: with nothing loaded the level end goes straight
        // on, as the ItDoesNotShow route relies on. The frame afterwards lets the show go through
        // before the test counts it.
        ads->interstitialLoaded = true;
        AD::guangao();
        app.frame();
    }
    // Moves the engine's clock directly, so the pacing can be tested to the second without
    // stepping the app through the gap.
    static void advanceClock(int seconds) { engine::Clock::advance(std::chrono::seconds(seconds)); }
};

TEST_F(AdInterstitialTest, TheTimeStampIsTheUsGeneralDateTimeAndReadsBack) {
    // Hour 16 becomes 4 PM. Minutes and seconds are padded to two digits, while month, day and
    // hour are not.
    const engine::io::DateTime afternoon{{2024, 3, 7}, 16, 5, 9};
    EXPECT_EQ(AD::formatUsDateTime(afternoon), "3/7/2024 4:05:09 PM");
    // Midnight and noon are the edges of the twelve-hour clock: hour 0 is written as 12 AM and
    // hour 12 stays 12 but turns to PM.
    EXPECT_EQ(AD::formatUsDateTime({{2024, 12, 31}, 0, 0, 0}), "12/31/2024 12:00:00 AM");
    EXPECT_EQ(AD::formatUsDateTime({{2024, 1, 2}, 12, 30, 0}), "1/2/2024 12:30:00 PM");
    AD::setLastShowInterstitalTime(afternoon);
    const engine::io::DateTime back = AD::LastShowInterstitalTime();
    EXPECT_EQ(back.date, afternoon.date);
    // 16 and not 4: the PM mark has to survive the trip through the stored text, or an afternoon
    // stamp would read back twelve hours early.
    EXPECT_EQ(back.hour, 16);
    EXPECT_EQ(back.second, 9);
}

TEST_F(AdInterstitialTest, AFirstLevelEndWithoutATimeStampWritesOneHourAgoAndShows) {
    ASSERT_FALSE(prefs().hasKey(kTimeKey));
    levelEndWithAnAd();
    EXPECT_EQ(shownInterstitials(), 1);
    // 2 marks the trip out of the app as the level-end interstitial's, apart from the 1 used for
    // an own switch.
    EXPECT_EQ(manager->pauseType, 2);
    EXPECT_TRUE(game::GameData::HaveShowInterstitial());
    const auto written = engine::io::parseDateTime(prefs().getString(kTimeKey));
    ASSERT_TRUE(written.has_value());
    // The stamp is set 3600 s back, far beyond the 30 s spacing, so a player without a stamp is
    // due at once. The tolerance of 1 allows for the clock passing into the next second between
    // the write and this check.
    EXPECT_NEAR(engine::io::secondsBetween(*written, engine::io::localNow()), 3600, 1);
    EXPECT_EQ(levelEnds(), 0) << "the level waits for the interstitial to end";
}

TEST_F(AdInterstitialTest, AnUnreadableTimeStampCountsAsAbsent) {
    prefs().setString(kTimeKey, "the thirteenth hour");
    // Capturing starts before the level end, since the message about the stamp is logged while
    // that call reads it.
    testing_support::LogCapture log;
    levelEndWithAnAd();
    EXPECT_EQ(shownInterstitials(), 1);
    EXPECT_TRUE(log.contains("unreadable"));
    EXPECT_TRUE(engine::io::parseDateTime(prefs().getString(kTimeKey)).has_value()) << "written afresh";
}

TEST_F(AdInterstitialTest, InterstitialsComeThirtySecondsApartFromTheLastOneShown) {
    levelEndWithAnAd();
    // The level end alone left a stamp an hour old, so without this callback the next level end
    // would be due again and the 29 s check below would fail.
    interstitialShows();  // stamps the time
    // The trip out and back finishes the first level end, which gives the count of 1 that the
    // later numbers build on.
    leave();
    comeBack();
    ASSERT_EQ(levelEnds(), 1);

    advanceClock(29);
    // An interstitial is ready again, so the refusal below can come from the spacing alone and not
    // from a missing ad.
    ads->interstitialLoaded = true;
    AD::guangao();
    EXPECT_EQ(levelEnds(), 2) << "29 s after the last one: the level goes on at once";
    EXPECT_EQ(shownInterstitials(), 1);

    // 29 + 1 = 30 s since the last show: the limit itself already counts as due.
    advanceClock(1);
    AD::guangao();
    app.frame();
    EXPECT_EQ(shownInterstitials(), 2) << "30 s: due again";
    // Still 2, because this level end got its interstitial and now waits for it to finish.
    EXPECT_EQ(levelEnds(), 2);
}

// Which level ends may show an interstitial: from level index 4, for paid-forecast groups 2 and 3
// only after index 9, never with ads removed.
struct GateCase {
    int paidForecast;
    int level;
    // 0 means nothing was bought; the one other value in the table, 6, stands for ads removed.
    int hsales;
    bool due;
};

class AdInterstitialGates : public AdInterstitialTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdInterstitialGates, DecideWhetherALevelEndShowsOne) {
    const GateCase& c = GetParam();
    // Group, level and purchases are all in place before the level end, because the gates are
    // judged during that call.
    game::Strategy::PaidForecast = c.paidForecast;
    game::ShareClass::level = c.level;
    prefs().setInt("hsales", c.hsales);
    levelEndWithAnAd();
    EXPECT_EQ(shownInterstitials(), c.due ? 1 : 0);
    EXPECT_EQ(levelEnds(), c.due ? 0 : 1) << "with none due the level goes on at once";
    EXPECT_EQ(manager->pauseType, c.due ? 2 : 0);
}

// The cases sit on both sides of each limit: 3 and 4 without a group, 9 and 10 for groups 2 and 3.
// Group 1 at 4 shows that it follows the general limit. The last case is far above the limits at
// level 20, so the purchase alone can be what stops it.
INSTANTIATE_TEST_SUITE_P(Cases, AdInterstitialGates,
                         ::testing::Values(GateCase{0, 3, 0, false}, GateCase{0, 4, 0, true},
                                           GateCase{1, 4, 0, true}, GateCase{2, 9, 0, false},
                                           GateCase{2, 10, 0, true}, GateCase{3, 9, 0, false},
                                           GateCase{3, 10, 0, true}, GateCase{0, 20, 6, false}));

// However the end-of-level interstitial ends, the level goes on exactly once.
struct EndCase {
    const char* name;
    // Drives one level end from its start to its finish; the test body then checks the count and
    // tries to raise the event again.
    std::function<void(AdInterstitialTest&)> route;
};
// GoogleTest prints a parameter with this operator in its messages; without it a failing case
// would be shown as raw bytes.
inline std::ostream& operator<<(std::ostream& out, const EndCase& c) {
    return out << c.name;
}

class AdLevelEndRoutes : public AdInterstitialTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AdLevelEndRoutes, RaiseTheLevelsEndOnce) {
    const EndCase& c = GetParam();
    // The route runs first and must give exactly one end. The late dismissal, the extra trip and
    // 20 more seconds then have to leave that count alone, so each way of finishing must also
    // disarm the others.
    c.route(*this);
    EXPECT_EQ(levelEnds(), 1);
    // Nothing that comes later raises it again.
    interstitialTells(&platform::InterstitialAdListener::onDismiss);
    leave();
    comeBack();
    app.step(20);
    EXPECT_EQ(levelEnds(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdLevelEndRoutes,
    ::testing::Values(EndCase{"TheAppComesBack",
                              [](AdInterstitialTest& t) {
                                  t.levelEndWithAnAd();
                                  t.leave();
                                  // Leaving is not the end: the level must wait until the player
                                  // is back.
                                  EXPECT_EQ(levelEnds(), 0);
                                  t.comeBack();
                              }},
                      EndCase{"APurchaseLandsMeanwhile",
                              [](AdInterstitialTest& t) {
                                  t.levelEndWithAnAd();
                                  t.leave();
                                  // With this purchase in place a new level end would show no
                                  // interstitial. The one already under way must still finish its
                                  // level, so the gates may not be asked again on the return.
                                  t.prefs().setInt("hsales", 3);  // the store grants while the ad is up
                                  t.comeBack();
                              }},
                      EndCase{"ItsScreenIsClosedWithoutLeavingTheApp",
                              [](AdInterstitialTest& t) {
                                  t.levelEndWithAnAd();
                                  // No leave or return takes place here, so the dismissal has to
                                  // finish the level by itself.
                                  t.interstitialTells(&platform::InterstitialAdListener::onDismiss);
                                  t.app.frame();
                              }},
                      EndCase{"ItDoesNotShow",
                              [](AdInterstitialTest& t) {
                                  AD::guangao();  // nothing loaded
                                  t.app.frame();
                              }},
                      EndCase{"ItNeverTakesTheAppAway",
                              [](AdInterstitialTest& t) {
                                  t.levelEndWithAnAd();
                                  // The two steps straddle the limit: 0.2 s before it nothing is
                                  // raised, and the next 0.4 s carry the time to 0.2 s past it,
                                  // where the wait gives up.
                                  t.app.step(AD::kLevelEndWaitSeconds - 0.2);
                                  EXPECT_EQ(levelEnds(), 0);
                                  t.app.step(0.4);
                              }},
                      EndCase{"TheLibraryNeverAnswers",
                              [](AdInterstitialTest& t) {
                                  // Held before the level end, so the library's side never gets to
                                  // answer and the time limit is the one thing left to finish the
                                  // level.
                                  t.ads->holdUiThread(true);
                                  t.levelEndWithAnAd();
                                  t.app.step(AD::kLevelEndWaitSeconds + 0.2);
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

// What a return to the app does, by what the trip out of it was.
struct ReturnCase {
    const char* name;
    int pauseType;  // announced before leaving: 1 an own switch
    // False makes the test do one plain trip out and back beforehand, which uses up the special
    // treatment of the first return.
    bool firstReturn;
    bool adLoaded;
    int hsales;
    int paidForecast;
    int level;
    bool cover;
};
inline std::ostream& operator<<(std::ostream& out, const ReturnCase& c) {
    return out << c.name;
}

class AdReturns : public AdInterstitialTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(AdReturns, ShowTheCoverAndItsInterstitialOnlyWhenThePlayerLeft) {
    const ReturnCase& c = GetParam();
    // This trip comes before the case's own values are set, so neither its pauseType nor its
    // loaded ad can be spent on the warm-up.
    if (!c.firstReturn) {
        leave();
        comeBack();
    }
    manager->pauseType = c.pauseType;
    ads->interstitialLoaded = c.adLoaded;
    prefs().setInt("hsales", c.hsales);
    game::Strategy::PaidForecast = c.paidForecast;
    game::ShareClass::level = c.level;
    leave();
    comeBack();
    // The cover may take a few frames to appear. Where none is expected, the full 0.3 s pass
    // without it, which also catches a late one.
    const bool covered = app.stepUntil([this] { return canvas->find(AD::kCoverTemplate) != nullptr; }, 0.3);
    EXPECT_EQ(covered, c.cover);
    EXPECT_EQ(AD::isADcovering, c.cover);
    app.step(AD::kCoverSeconds + 0.1);
    EXPECT_EQ(canvas->find(AD::kCoverTemplate), nullptr);
    EXPECT_FALSE(AD::isADcovering);
    EXPECT_EQ(shownInterstitials(), c.cover ? 1 : 0);
    // The OwnSwitch case starts with 1 and must end with 0: a return uses the mark up, so it
    // excuses one trip and not the next.
    EXPECT_EQ(manager->pauseType, c.cover ? 1 : 0) << "the cover's interstitial is an own ad";
    EXPECT_EQ(AD::fullType, c.cover ? game::FullType::Cover : game::FullType::Complete);
    EXPECT_FALSE(AD::isFirstFoucs || (c.firstReturn && c.pauseType != 0))
        << "cleared by the first plain return";
    // The cover's interstitial belongs to no level, so its course must not send a level on.
    EXPECT_EQ(levelEnds(), 0);
}

// Each refused case differs from PlayerLeftWithAnAdLoaded in the one condition it tests. The group
// limit is one lower than at a level end: level 9 gets the cover here, while GateCase refuses 9
// and accepts 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdReturns,
    ::testing::Values(ReturnCase{"FirstReturn", 0, true, true, 0, 0, 10, false},
                      ReturnCase{"OwnSwitch", 1, false, true, 0, 0, 10, false},
                      ReturnCase{"PlayerLeftWithAnAdLoaded", 0, false, true, 0, 0, 10, true},
                      ReturnCase{"PlayerLeftWithNothingLoaded", 0, false, false, 0, 0, 10, false},
                      ReturnCase{"AdsRemoved", 0, false, true, 4, 0, 10, false},
                      ReturnCase{"PaidForecastTwoBeforeLevelNine", 0, false, true, 0, 2, 8, false},
                      ReturnCase{"PaidForecastThreeFromLevelNine", 0, false, true, 0, 3, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdInterstitialTest, AnOwnSwitchDuringTheCoverCallsItsInterstitialOff) {
    // The first trip only spends the first return, which would show no cover; the ad is loaded
    // after it so that the second trip gets one.
    leave();
    comeBack();
    ads->interstitialLoaded = true;
    leave();
    comeBack();
    ASSERT_TRUE(app.stepUntil([] { return AD::isADcovering; }, 0.3));
    // Set while the cover is already up, so the result shows that the mark is looked at again
    // before the interstitial is shown, not just on the return.
    manager->pauseType = 1;  // the player opened the store meanwhile
    app.step(AD::kCoverSeconds + 0.1);
    EXPECT_EQ(shownInterstitials(), 0);
    EXPECT_EQ(manager->pauseType, 0);
}

TEST_F(AdInterstitialTest, TheShownInterstitialIsCountedAndReported) {
    levelEndWithAnAd();
    // Taken after the request and before the library's callback: the count has to rise on the
    // actual show, not on asking for it.
    const int before = game::GameData::CompleteAdDisplayCount();
    // Clears what the level end already sent, so the names found below come from the show.
    analytics.flurry->events.clear();
    interstitialShows();
    EXPECT_EQ(game::GameData::CompleteAdDisplayCount(), before + 1);
    EXPECT_TRUE(game::FlurryManager::FirstShowed);
    const auto names = agentEventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "FullAdsShow"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "FullAdsByLevel"), names.end());
}

}  // namespace
