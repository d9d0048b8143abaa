// The reports that go to the agent alone, the app events of ad shows and clicks, and the counters
// kept from day to day: the coin-balance stay, the definition use and the active days.
#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "game/RegisterGameScenes.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/chelue.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::ShareClass;
using game::StasticsReporter;
using platform::EventParameters;
using services_testing::RecordedEvent;

class StasticsReporterTest : public services_testing::ServicesTest {
  protected:
    StasticsReporterTest() { ShareClass::TestMode = true; }
    // Today is `days` whole days after the install day.
    void dayAfterInstall(int days) {
        // Day 0 is the install day, 10 March 2024, and addDays() carries over the end of a month.
        // Only the clock moves; the stored install date stays as it is.
        const auto today = engine::io::addDays(engine::io::Date{2024, 3, 10}, days);
        testing_support::TestApp::setLocalTime(today.year, today.month, today.day, 9);
    }
};

TEST_F(StasticsReporterTest, ItsReportsGoToTheAgentAloneWithoutALogLine) {
    // Firebase counts as ready here, so its empty event list further down shows that these reports
    // are not sent to it, and not merely that it was not up yet.
    game::FlurryManager::FirebaseInited = true;
    StasticsReporter::EventReport("TapWordListButton");
    StasticsReporter::IncentiveRewardClaimOrWatchReport(1);
    StasticsReporter::PushStateReport(1, "com.example.app");
    // State 7 has no event name of its own. The report still goes out, with an empty name and its
    // package parameter.
    StasticsReporter::PushStateReport(7, "com.example.app");
    EXPECT_EQ(analytics.flurry->events,
              (std::vector<RecordedEvent>{{"TapWordListButton", {}},
                                          {"ClaimButtonTap", {{"which", "Watch"}}},
                                          {"PushClick", {{"pkg", "com.example.app"}}},
                                          {"", {{"pkg", "com.example.app"}}}}));
    EXPECT_TRUE(analytics.firebase->events.empty());
    EXPECT_TRUE(game::testEvent::strlist.empty());
}

TEST_F(StasticsReporterTest, TheSkipTestReportsCarryTheOfferAndATrailingBlank) {
    load(document());
    // These are written after the tuning is loaded, so that the load cannot replace them. They
    // come back joined as the group "40_90".
    celue->skipTime = 40;
    celue->skipPrice = 90;
    // Four states go in and three events come out, so one of the states reports nothing.
    for (int state = 0; state <= 3; ++state) StasticsReporter::SkipLevelStateReport(state);
    EXPECT_EQ(agentEventNames(),
              (std::vector<std::string>{"TestSkipLevelShow ", "TestSkipLevelTap ", "TestSkipLevelBuy "}));
    EXPECT_EQ(analytics.flurry->events[0].parameters, (EventParameters{{"group", "40_90"}}));
}

TEST_F(StasticsReporterTest, TheMiniGameTestIsReportedInEnglishOnly) {
    prefs().setInt("MiniGameGA_Number", 1);
    prefs().setInt("MiniGameUser", 0);
    for (const int language : {0, 1}) {
        // Without this the second round would also compare the events of the first.
        analytics.flurry->events.clear();
        ShareClass::languenow = language;
        StasticsReporter::MiniGameClickReport(3);
        StasticsReporter::MiniGameClickReportAll(3);
        const std::vector<std::string> english = {"PlayMiniGames", "TapWhichMiniGames"};
        const std::vector<std::string> other = {"TapWhichMiniGames"};
        // Language 0 is English and gives both events; in language 1 the same two calls leave just
        // TapWhichMiniGames.
        EXPECT_EQ(agentEventNames(), language == 0 ? english : other) << language;
    }
}

TEST_F(StasticsReporterTest, ModeReportsNameTheLanguageAndTheMode) {
    // The language's name is the parameter's key and the mode is its value. Mode 4 has no name, so
    // its report is sent with an empty value.
    ShareClass::languenow = 1;
    StasticsReporter::ModeChoiceReport(1);
    StasticsReporter::PassModeReport(0);
    StasticsReporter::PassModeReport(4);
    EXPECT_EQ(analytics.flurry->events,
              (std::vector<RecordedEvent>{{"GameModeTap", {{"German", "cross"}}},
                                          {"GameModePassed", {{"German", "connect"}}},
                                          {"GameModePassed", {{"German", ""}}}}));
}

TEST_F(StasticsReporterTest, CrossPromotionTapsNeedTheirGroup) {
    // "Push_Count" is the number that comes back as "xshow". No group is stored yet, and without
    // one neither report is sent.
    prefs().setInt("Push_Count", 4);
    StasticsReporter::ZedodoPushManagerReport(2);
    StasticsReporter::CrossPromoteClickedWhenXShow();
    EXPECT_TRUE(analytics.flurry->events.empty());
    prefs().setInt("ZedodoPushManagerUser", 0);
    StasticsReporter::ZedodoPushManagerReport(2);
    StasticsReporter::CrossPromoteClickedWhenXShow();
    // Group 0 sent both reports. Group 5 sends the tap with another type and no
    // CrossPromoteClickedWhenXShow, so three events are expected and not four.
    prefs().setInt("ZedodoPushManagerUser", 5);
    StasticsReporter::ZedodoPushManagerReport(2);
    StasticsReporter::CrossPromoteClickedWhenXShow();
    EXPECT_EQ(analytics.flurry->events,
              (std::vector<RecordedEvent>{{"TestCrossPromteClick ", {{"type", "alltime"}}},
                                          {"CrossPromoteClickedWhenXShow", {{"xshow", "4"}}},
                                          {"TestCrossPromteClick ", {{"type", "after15_and_show10"}}}}));
}

TEST_F(StasticsReporterTest, AdAppEventsUseTheNamesTheSdkGaveAtInit) {
    testing_support::LogCapture log;
    StasticsReporter::FBADShowReport(0);
    EXPECT_TRUE(analytics.facebook->events.empty()) << "the names are not known before Init";
    EXPECT_TRUE(log.contains("app-event names"));
    // Init() fetches the event names from the SDK. The report made before it was dropped with a
    // log line and is not sent later, so the list below starts with the next show.
    StasticsReporter::Init();
    StasticsReporter::FBADShowReport(0);
    StasticsReporter::FBADClickReport(1);
    // 0 is rewarded and 1 is interstitial; a type outside these is still reported, with an empty
    // "fb_ad_type".
    StasticsReporter::FBADShowReport(2);
    EXPECT_EQ(analytics.facebook->events,
              (std::vector<RecordedEvent>{{"fb_ad_impression", {{"fb_ad_type", "rewarded"}}},
                                          {"fb_ad_click", {{"fb_ad_type", "interstitial"}}},
                                          {"fb_ad_impression", {{"fb_ad_type", ""}}}}));
    EXPECT_EQ(game::testEvent::strlist.front(), "#Facebook#:fb_ad_impression:fb_ad_type:rewarded");
}

// The coin stay counts the day roll-overs spent in one balance band; the program's own links run
// it at each new install day.
TEST_F(StasticsReporterTest, TheCoinStayCountsDaysInOneBandAcrossDayRollOvers) {
    game::installGameLinks();
    struct Day {
        int day;
        int coins;
        std::string stay;
    };
    // The stored text is the band and the days spent in it. 119 is still band 0, 120 and 500 are
    // the ends of band 1, and 501 starts band 2. The second row keeps "0:1" although 600 coins
    // belong to band 2, because the day has not changed.
    const Day days[] = {{0, 119, "0:1"}, {0, 600, "0:1"},  {1, 120, "1:1"}, {2, 500, "1:2"},
                        {3, 501, "2:1"}, {4, 9000, "2:2"}, {5, 0, "0:1"}};
    for (const Day& d : days) {
        // The clock and the balance are set before teCelue(), which notices the new day and counts
        // with the balance it finds then.
        dayAfterInstall(d.day);
        prefs().setInt("Totalcoin", d.coins);
        game::chelue::teCelue();
        EXPECT_EQ(prefs().getString("coinstay"), d.stay) << "day " << d.day << " with " << d.coins;
    }
    // An unreadable counter is logged and started again. The balance is still the 0 coins of the
    // last row, hence "0:1".
    prefs().setString("coinstay", "garbage");
    testing_support::LogCapture log;
    StasticsReporter::reportCoindaystay();
    EXPECT_EQ(prefs().getString("coinstay"), "0:1");
    EXPECT_TRUE(log.contains("coin-stay counter"));
}

TEST_F(StasticsReporterTest, TheDefinitionUseIsReportedOnceFromTheFourthDay) {
    dayAfterInstall(3);
    StasticsReporter::reportDicisUse();
    EXPECT_FALSE(prefs().hasKey("huacipand4_3"));
    dayAfterInstall(4);
    StasticsReporter::reportDicisUse();
    // The first call finds no count, reports "Not" and stores 200 as its mark. The second call
    // sees the mark and adds no line.
    StasticsReporter::reportDicisUse();
    EXPECT_EQ(game::testEvent::strlist, (std::vector<std::string>{"DefinitionUseOrNot:Not"}));
    EXPECT_EQ(prefs().getInt("huacipand4_3"), 200);
    // A stored 3 replaces the mark, so the report is due again and this time says "Use".
    prefs().setInt("huacipand4_3", 3);
    StasticsReporter::reportDicisUse();
    EXPECT_EQ(game::testEvent::strlist.back(), "DefinitionUseOrNot:Use");
}

TEST_F(StasticsReporterTest, ActiveDaysMarkTheSecondAndThirdWeekOnce) {
    struct Visit {
        int day;
        int stored;
        int after;
    };
    // The stored number is a day count with marks added on top. A usual day adds 1, day 7 adds 100
    // (5 to 105), day 14 still does so for an unmarked 99, and day 15 adds 200 (106 to 306). Days
    // 8 and 16 add 1 again, because the mark is already in the number.
    for (const Visit& v : {Visit{0, 0, 1}, Visit{6, 1, 2}, Visit{7, 5, 105}, Visit{8, 105, 106},
                           Visit{14, 99, 199}, Visit{15, 106, 306}, Visit{16, 306, 307}}) {
        dayAfterInstall(v.day);
        // Each row plants its own starting value, so the rows do not build on one another.
        prefs().setInt("dayactive4_7", v.stored);
        StasticsReporter::reportDailyActiveDays();
        EXPECT_EQ(prefs().getInt("dayactive4_7"), v.after) << "day " << v.day << " from " << v.stored;
    }
}

}  // namespace
