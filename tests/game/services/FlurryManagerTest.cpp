// What each report sends, and where: the agent always, Firebase only once its check said ready,
// the test-mode log per parameter; the guards of the detailed and the test-group reports; the
// formatting edges of the level groups and the first-purchase counts.
#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::FlurryManager;
using game::ShareClass;
using platform::DependencyStatus;
using platform::EventParameters;
using services_testing::RecordedEvent;

class FlurryManagerTest : public services_testing::ServicesTest {
  protected:
    // Test mode has to be on for the tests that read testEvent::strlist, as the log per parameter
    // is filled in that mode.
    FlurryManagerTest() { ShareClass::TestMode = true; }

    // The one agent event of `name`, or a failure.
    EventParameters sent(const std::string& name) {
        // Returns the first match, so a test that sends the same event several times has to clear
        // the list in between or it will read the old one.
        for (const RecordedEvent& e : analytics.flurry->events)
            if (e.name == name) return e.parameters;
        // A non-fatal failure, because the fatal GoogleTest macros return without a value and
        // cannot be used in a function that returns one.
        ADD_FAILURE() << name << " was not sent";
        return {};
    }
    // For checking that something was not sent: sent() would fail the test on a missing event.
    bool wasSent(const std::string& name) const {
        const auto names = agentEventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(FlurryManagerTest, AnEventReachesFirebaseOnlyAfterItsCheckSaidReady) {
    FlurryManager::StartFirebaseCheck();
    ASSERT_EQ(analytics.firebase->checks, 1);
    const EventParameters two = {{"a", "1"}, {"b", "2"}};
    // The check has started but not answered yet, so this event reaches the agent and the log
    // while Firebase stays empty.
    FlurryManager::LogEvent("Two", two);
    EXPECT_EQ(analytics.flurry->events, (std::vector<RecordedEvent>{{"Two", two}}))
        << "one agent event, whole map";
    EXPECT_TRUE(analytics.firebase->events.empty());
    // One line per parameter in the form event:key:value; an event without parameters is logged by
    // its name alone.
    EXPECT_EQ(game::testEvent::strlist, (std::vector<std::string>{"Two:a:1", "Two:b:2"}));

    analytics.firebase->answer(DependencyStatus::Available);
    EXPECT_TRUE(FlurryManager::FirebaseInited.load());
    FlurryManager::LogEvent("Two", two);
    FlurryManager::LogEvent("Plain");
    // The event from before the answer is missing here: it was not kept back and sent later. The
    // second Two is split into one event for a and one for b.
    EXPECT_EQ(analytics.firebase->events,
              (std::vector<RecordedEvent>{{"Two", {{"a", "1"}}}, {"Two", {{"b", "2"}}}, {"Plain", {}}}))
        << "one Firebase event per parameter";
    EXPECT_EQ(analytics.flurry->events.size(), 3u);
    EXPECT_EQ(game::testEvent::strlist.back(), "Plain");
}

TEST_F(FlurryManagerTest, ACheckThatFailsIsLoggedAndFirebaseGetsNothingThatRun) {
    testing_support::LogCapture log;
    FlurryManager::StartFirebaseCheck();
    // Any report after this must still go to the agent, so a failed check costs the Firebase copy
    // and nothing else.
    analytics.firebase->answer(DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(FlurryManager::FirebaseInited.load());
    FlurryManager::FullAdsShow();
    EXPECT_TRUE(analytics.firebase->events.empty());
    EXPECT_TRUE(wasSent("FullAdsShow")) << "the agent is not affected";
}

TEST_F(FlurryManagerTest, LevelGroupedAdReportsChangeGroupEvery95Levels) {
    struct Case {
        int level;
        EventParameters expected;
    };
    // The group is the level divided by 95 without the remainder: 94 gives 0, 95 gives 1 and 190
    // gives 2. The value stays the full level, not the position inside the group.
    for (const Case& c : {Case{0, {{"group0", "0"}}}, Case{94, {{"group0", "94"}}},
                          Case{95, {{"group1", "95"}}}, Case{190, {{"group2", "190"}}}}) {
        analytics.flurry->events.clear();
        ShareClass::level = c.level;
        FlurryManager::FullAdsByLevel();
        FlurryManager::VideoAdsByLevel();
        EXPECT_EQ(sent("FullAdsByLevel"), c.expected) << c.level;
        EXPECT_EQ(sent("VideoAdsByLevel"), c.expected) << c.level;
    }
}

TEST_F(FlurryManagerTest, FirstPurchaseCountsReadOtherAboveTheirLimits) {
    // These two are detailed reports and are sent only with log on.
    FlurryManager::log = true;
    struct Case {
        int count;  // rewarded videos and install days alike
        std::string videos;
        std::string days;
    };
    // The limits differ and are inclusive: videos are written out up to 200 and days up to 100, so
    // 101 already reads other for the days but not for the videos.
    for (const Case& c : {Case{0, "0", "0"}, Case{100, "100", "100"}, Case{101, "101", "other"},
                          Case{200, "200", "other"}, Case{201, "other", "other"}}) {
        analytics.flurry->events.clear();
        prefs().setInt(ShareClass::RewardAdTotal, c.count);
        // Dates the install back by the count, so the report has to arrive at the same number by
        // counting the days up to today.
        installedOn(engine::io::formatShortDate(engine::io::addDays(engine::io::today(), -c.count)));
        FlurryManager::FirstPurchaseVideoTimes();
        FlurryManager::FirstPurchaseInstallDays();
        EXPECT_EQ(sent("FirstPurchaseVideoTimes"), (EventParameters{{"type_3.9", c.videos}})) << c.count;
        EXPECT_EQ(sent("FirstPurchaseInstallDays"), (EventParameters{{"type_3.9", c.days}})) << c.count;
    }
}

TEST_F(FlurryManagerTest, OlderInstallsSendOnlyTheReportsWithoutTheLogGuard) {
    // Group, marking and level are all filled in, and log is not switched on here, so the missing
    // guard is the one reason left for the detailed reports to stay away.
    prefs().setInt("PaidForecastUser", 1);
    prefs().setInt("PaidForecastType", 1);
    ShareClass::level = 20;
    FlurryManager::FirstPurchaseSessionTimes();
    FlurryManager::TestPaidForecastPlayer();
    FlurryManager::TestPaidForecastLevelPassed();
    FlurryManager::TestPaidForecastError();
    FlurryManager::FullAdsShow();
    FlurryManager::NetworkUseable(true);
    // Compares the whole list, which proves both that these two went out in this order and that
    // the calls before them sent nothing.
    EXPECT_EQ(agentEventNames(), (std::vector<std::string>{"FullAdsShow", "NetworkUseable"}));
    EXPECT_EQ(sent("NetworkUseable"), (EventParameters{{"state", "on"}}));
}

TEST_F(FlurryManagerTest, ATestGroupReportNeedsItsFamilysKey) {
    FlurryManager::log = true;
    ShareClass::level = 7;
    // Log is on, but the preference key has not been written, and that alone keeps the report
    // back.
    FlurryManager::TestWordPassLevelPassed();
    EXPECT_TRUE(analytics.flurry->events.empty()) << "no word-pass group drawn";
    prefs().setInt("WordPassUser", 1);
    FlurryManager::TestWordPassLevelPassed();
    EXPECT_EQ(sent("TestWordPassLevelPassed"), (EventParameters{{"wordPass_3.9", "7"}}));
    // 0 is a drawn group as well and reports as normal. The guard asks whether the key exists, not
    // whether its value is above zero.
    prefs().setInt("WordPassUser", 0);
    FlurryManager::TestWordPassPlayer();
    EXPECT_EQ(sent("TestWordPassPlayer"), (EventParameters{{"type_3.9", "normal"}}));
}

TEST_F(FlurryManagerTest, AValueOutsideTheFamilyStillReportsWithAnEmptyGroupName) {
    FlurryManager::log = true;
    // 7 and -1 lie above and below the known groups. Such a value must neither stop the report nor
    // run outside the names; the key then consists of its suffix alone.
    prefs().setInt("PaidForecastUser", 7);
    prefs().setInt("MiniUnlockHomeUser", -1);
    ShareClass::level = 3;
    FlurryManager::TestPaidForecastPlayer();
    FlurryManager::TestPaidForecastLevelPassed();
    FlurryManager::TestFeatureUnlockLevelPassed();
    EXPECT_EQ(sent("TestPaidForecastPlayer"), (EventParameters{{"type_v3.9", ""}}));
    EXPECT_EQ(sent("TestPaidForecastLevelPassed"), (EventParameters{{"_v3.9", "3"}}));
    EXPECT_EQ(sent("TestFeatureUnlockLevelPassed"), (EventParameters{{"_3.9", "3"}}));
    EXPECT_EQ(FlurryManager::GetPaidForecastType(), "");
}

TEST_F(FlurryManagerTest, ThePaidForecastReportsPassedLevelsUpToIndex300Only) {
    FlurryManager::log = true;
    prefs().setInt("PaidForecastUser", 3);
    prefs().setInt("StorageTankUser", 1);
    // 300 is the last level the paid forecast reports. The storage tank report runs next to it at
    // 301 to show that the limit belongs to the one family and not to level reports in general.
    for (const int level : {300, 301}) {
        analytics.flurry->events.clear();
        ShareClass::level = level;
        FlurryManager::TestPaidForecastLevelPassed();
        FlurryManager::TestStorageTankLevelPassed();
        const bool paidForecast = level == 300;
        EXPECT_EQ(wasSent("TestPaidForecastLevelPassed"), paidForecast) << level;
        EXPECT_EQ(sent("TestStorageTankLevelPassed"),
                  (EventParameters{{"storageTank_3.9", std::to_string(level)}}));
    }
    // The loop's last round cleared the events and sent no paid forecast report, so 300 is sent
    // once more to check its content.
    ShareClass::level = 300;
    analytics.flurry->events.clear();
    FlurryManager::TestPaidForecastLevelPassed();
    EXPECT_EQ(sent("TestPaidForecastLevelPassed"), (EventParameters{{"ForecastWeekCard_v3.9", "300"}}));
}

TEST_F(FlurryManagerTest, AdAndPurchaseReportsCarryTheGroupAndThenTheKind) {
    FlurryManager::log = true;
    prefs().setInt("AutoGuideUser", 1);
    prefs().setInt("PaidForecastUser", 2);
    // Two parameters go out: the first names the player's group, the second uses that group's name
    // as its key and carries the kind. A reward type is written as its name, Hint for example.
    FlurryManager::TestAutoPromptFullAds("Cover");
    FlurryManager::TestAutoPromptVideoAds(game::RewardType::Hint);
    FlurryManager::TestPaidForecastPurchase("weekly");
    EXPECT_EQ(sent("TestAutoPromptFullAds"),
              (EventParameters{{"type_3.9", "prompt"}, {"prompt_3.9", "Cover"}}));
    EXPECT_EQ(sent("TestAutoPromptVideoAds"),
              (EventParameters{{"type_3.9", "prompt"}, {"prompt_3.9", "Hint"}}));
    EXPECT_EQ(sent("TestPaidForecastPurchase"),
              (EventParameters{{"type_v3.9", "WeekCard"}, {"WeekCard_v3.9", "weekly"}}));
}

TEST_F(FlurryManagerTest, ThePaidForecastErrorsFollowTheMarkingNotTheKey) {
    FlurryManager::log = true;
    prefs().setString("PaidForecast1Res", "TotalStore");
    // With 2 the error report is held back even though a reason is stored; with 1 the same stored
    // reason is sent.
    prefs().setInt("PaidForecastType", 2);
    FlurryManager::TestPaidForecastError();
    EXPECT_TRUE(analytics.flurry->events.empty()) << "a purchase ended the marking";
    prefs().setInt("PaidForecastType", 1);
    // PaidForecastUser is not set in this test, so these reports do not need it and go out under
    // Normal. The parameter report takes its value from PaidForecast1Res, and the paid category
    // passes its argument through.
    FlurryManager::TestPaidForecastError();
    FlurryManager::TestPaidForecastErrorParameter();
    FlurryManager::TestPaidForecastErrorPaidCategory("3");
    EXPECT_EQ(sent("TestPaidForecastError"), (EventParameters{{"type_v3.9", "Normal"}}));
    EXPECT_EQ(sent("TestPaidForecastErrorParameter"), (EventParameters{{"Normal_v3.9", "TotalStore"}}));
    EXPECT_EQ(sent("TestPaidForecastErrorPaidCategory"), (EventParameters{{"Normal_v3.9", "3"}}));
}

TEST_F(FlurryManagerTest, TheInterstitialReadinessAfterTheFirstShowWaitsForThatShow) {
    FlurryManager::FullAdsIsReady(false);
    // FirstShowed is still false, so this call sends nothing and the list holds just the plain
    // readiness report.
    FlurryManager::FullAdsIsReadyAfterFirstShow(false);
    EXPECT_EQ(agentEventNames(), (std::vector<std::string>{"FullAdsIsReady"}));
    // Set by hand here; in the running game it turns true when an interstitial is shown.
    FlurryManager::FirstShowed = true;
    FlurryManager::FullAdsIsReadyAfterFirstShow(true);
    EXPECT_EQ(sent("FullAdsIsReadyAfterFirstShow"), (EventParameters{{"state", "yes"}}));
}

TEST_F(FlurryManagerTest, TheNetworkIsOnOnlyOnThePhoneWithAConnectedNetwork) {
    struct Case {
        bool android;
        bool connected;
        const char* state;
    };
    // Both conditions have to hold: a phone without a network and a connected device that is not a
    // phone each report off.
    for (const Case& c : {Case{true, true, "on"}, Case{true, false, "off"}, Case{false, true, "off"}}) {
        analytics.flurry->events.clear();
        device->android = c.android;
        device->networkConnected = c.connected;
        FlurryManager::NetworkConnect();
        EXPECT_EQ(sent("NetworkConnect"), (EventParameters{{"state", c.state}})) << c.android << c.connected;
    }
}

}  // namespace
