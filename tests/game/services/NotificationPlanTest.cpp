// The reminders written when the game goes to the background: one notification per day of the
// plan, due at 20:00 of that day, with the text of its kind; the earlier plan cancelled first; the
// gift date moved on; nothing for a player near the end of the levels.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/Dates.h"
#include "game/RegisterGameScenes.h"
#include "game/core/language/LanguageService.h"
#include "game/core/state/ShareClass.h"
#include "game/home/Daily.h"
#include "game/core/startup/SplashLinks.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::NewCelue;
using game::ShareClass;
using game::tuisong;

// The cases set the clock, the language and the strategy, call tuisong::sendPlan() and read the
// fake notification service: what is pending, and how often the plan was cancelled.
class NotificationPlanTest : public services_testing::ServicesTest {
  protected:
    NotificationPlanTest() {
        game::installGameLinks();
        prefs().setInt("MaxEnglishLevels_5_3", 1915);
        Json d = document();
        // "BarDays" gives the days ahead in the order they are scheduled, and each "Content" entry
        // lists in "Days" the days it serves. Day 1 therefore takes the word sentence and days 2
        // and 0 the bonus sentence. Day 3 is the gift, whose text comes from the game's own
        // language tables, so the "x" here must never show up.
        d["Strategies"]["Notification"] = {
            {"BarDays", "1,3,2,0"},
            {"Content",
             {{{"Sentence", {{"US", "Bonus waits"}, {"DE", "Bonus wartet"}}}, {"Days", "2,0"}},
              {{"Sentence", {{"US", "Find {0} today"}}}, {"Days", "1"}},
              {{"Sentence", {{"US", "x"}, {"DE", "X"}}}, {"Days", "3"}}}}};
        load(d);
    }

    struct Planned {
        long long delay;
        std::string text;
        // The defaulted comparison lets a whole plan be compared as a vector, order included.
        bool operator==(const Planned&) const = default;
    };
    std::vector<Planned> planned() const {
        std::vector<Planned> out;
        for (const auto& n : notifications->pending) out.push_back({n.delaySeconds, n.text});
        return out;
    }
    static constexpr long long kHour = 3600;
    static constexpr long long kDay = 24 * kHour;
};

TEST_F(NotificationPlanTest, EachDayOfThePlanIsDueAtEightInTheEvening) {
    tuisong::tui_word = "PLANT";
    struct Case {
        int hour, minute, second;
        long long untilEight;  // seconds from now to 20:00 today
    };
    // The offset is 20:00 minus the time of day: 18:30:00 gives 5400 seconds, and 23:59:59 gives
    // -14399, as the hour passed 3:59:59 ago. The day 0 reminder is then expected with that
    // negative delay, not clamped or moved to the next day.
    for (const Case& c : {Case{18, 30, 0, kHour + 30 * 60}, Case{0, 0, 1, 20 * kHour - 1},
                          Case{23, 59, 59, -4 * kHour + 1}, Case{20, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        testing_support::TestApp::setLocalTime(2024, 3, 10, c.hour, c.minute, c.second);
        tuisong::sendPlan();
        const long long s = c.untilEight;
        // The order is that of "BarDays", 1, 3, 2, 0, not that of the due times.
        EXPECT_EQ(planned(), (std::vector<Planned>{{kDay + s, "Find PLANT today"},
                                                   {3 * kDay + s, "A free gift is waiting for you today!"},
                                                   {2 * kDay + s, "Bonus waits"},
                                                   {s, "Bonus waits"}}));
    }
    // Four clock times mean four plans with one cancel each; the exact comparison above has
    // already shown that nothing of an earlier plan is left.
    EXPECT_EQ(notifications->cancels, 4) << "each plan replaces the one before";
    const auto& first = notifications->pending.front();
    EXPECT_EQ(first.title, "Word Wheel");
    EXPECT_EQ(first.smallIcon, "bell");
    EXPECT_EQ(first.smallIconColor, (engine::Color{0, 0.6f, 1, 1}));
}

TEST_F(NotificationPlanTest, TheWordReminderWithoutAWordUsesTheBonusTextInTheLanguage) {
    // Language 1 picks the "DE" sentences. Entry 0 is day 1, the word reminder, which falls back
    // to the bonus sentence; entry 1 is day 3, the gift.
    ShareClass::setLanguageNow(1);
    tuisong::sendPlan();
    ASSERT_EQ(notifications->pending.size(), 4u);
    EXPECT_EQ(notifications->pending[0].text, "Bonus wartet");
    EXPECT_EQ(notifications->pending[1].text, "Heute wartet ein Gratis-Geschenk auf dich!");
}

TEST_F(NotificationPlanTest, TheGiftReminderBringsTheGiftDateToItsDay) {
    // The stored date lies before the plan's gift day, so it is moved up to that day, 3 days from
    // now. The date in the second half lies beyond it and must not be pulled back.
    prefs().setString("giftday", "03/11/2024");
    tuisong::sendPlan();
    EXPECT_EQ(NewCelue::giftday, 3);
    EXPECT_EQ(prefs().getString("giftday"), "03/13/2024");
    prefs().setString("giftday", "04/01/2024");
    tuisong::sendPlan();
    EXPECT_EQ(prefs().getString("giftday"), "04/01/2024") << "a later date stays";
}

TEST_F(NotificationPlanTest, WithoutAConfigurationTheOldPlanIsStillCancelled) {
    // A blank entry stands for the plan left from an earlier run.
    notifications->pending.push_back({});
    celue->config.reset();
    // The cancel has to come before the look at the configuration, or old reminders would keep
    // firing once the strategy is gone.
    tuisong::sendPlan();
    EXPECT_EQ(notifications->cancels, 1);
    EXPECT_TRUE(notifications->pending.empty());
    celue.reset();
    tuisong::sendPlan();
    EXPECT_EQ(notifications->cancels, 2) << "nor without a strategy object";
}

TEST_F(NotificationPlanTest, APlayerNearTheLastLevelGetsNoRemindersAndKeepsTheOldOnes) {
    notifications->pending.push_back({});
    struct Case {
        bool cross;
        int finished;
        bool planned;
    };
    // German: 1985 connect levels; its crossword count is the mode's own.
    ShareClass::languenow = 1;
    ShareClass::isCrossGame = true;
    // The level count depends on the mode and the language, so both are set before it is read.
    const int crossLevels = ShareClass::Guannum();
    // The limit is tested from both sides: of 1985 levels, 1981 finished leaves 4 and plans
    // nothing, while 1980 leaves 5 and still plans. The crossword mode keeps the same margin
    // against its own count.
    for (const Case& c : {Case{false, 1981, false}, Case{false, 1980, true},
                          Case{true, crossLevels - 4, false}, Case{true, crossLevels - 5, true}}) {
        ShareClass::isCrossGame = c.cross;
        notifications->cancels = 0;
        prefs().setInt(ShareClass::FINISHNUM(), c.finished);
        tuisong::sendPlan();
        // Zero cancels means this check runs before the cancel, so the reminders already pending
        // stay.
        EXPECT_EQ(notifications->cancels, c.planned ? 1 : 0) << c.cross << " " << c.finished;
    }
    // The mode is a static that outlives the test, so it is put back for the next one.
    ShareClass::isCrossGame = false;
}

// The start-up's kept objects carry the reminders through every scene.
TEST_F(NotificationPlanTest, GoingToTheBackgroundWritesThePlanAndTheDayIsRefreshedWhileOpen) {
    // The kept objects receive the pause and run the refresh timer; without them neither half of
    // this test would do anything.
    game::SplashLinks::get().makeKeptObjects();
    app.frame();
    app.pause(true);
    app.frame();
    EXPECT_EQ(notifications->pending.size(), 4u);
    app.pause(false);
    app.frame();
    EXPECT_EQ(notifications->cancels, 1) << "coming back plans nothing";

    // -1 serves as a marker that the refresh has not run. One second short of the interval it must
    // still be there, and the 2 seconds after that carry the clock past it.
    game::home::Daily::dailytype = -1;
    app.step(tuisong::kRefreshSeconds - 1);
    EXPECT_EQ(game::home::Daily::dailytype, -1);
    app.step(2);
    EXPECT_NE(game::home::Daily::dailytype, -1) << "the 7-day box trigger ran";
    game::home::Daily::dailytype = -1;
}

}  // namespace
