// The home scene as the player meets it: the entry pop-up chain, which buttons show for the
// language, the progress and the test group, the play and mode buttons, the toast, the back key and
// the particles beneath the panels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/GameData.h"
#include "game/level/finishparent.h"
#include "tests/game/home/HomeScreenFixture.h"

namespace {

using game::ShareClass;
using game::home::Theme_start;
namespace lang = game::lang;

class HomeEntryTest : public home_testing::HomeScreenTest {
  protected:
    // These are statics that outlive a scene load, so a condition set for one row would still be
    // due in the next. The values here mean that nothing is due; a `dailytype` of 1 or 2 makes the
    // chain ask for the 7-day box.
    static void resetChainState() {
        game::home::Daily::dailytype = -1;
        game::home::WeeklyManager::resetStatics();
        game::home::taskInformation::resetStatics();
        game::finishparent::levelCflag = false;
        game::home::gengxpanl::flag = 0;
    }
    // Starts from the shipped document at each call, so nothing from an earlier call is kept. With
    // 0 the chain passes the update step and with 150 it opens Theme_gengxPanl, as the rows below
    // expect.
    void remindTimes(int times) {
        Json d = shippedDocument();
        d["Update"] = {{"NewAppID", "com.example.words"},
                       {"Type", {{{"RemindVersion", "40,41"}, {"RemindTimes", times}}}}};
        apply(d);
    }
};

// Each step of the chain asks for its panel only when its condition holds; the panels of the weekly
// card, the 7-day box, the crossword guide, the notices and the weekend and mini-game tips belong
// to other parts and are not in this build, so the chain goes on past them: the order of the
// panels asked for is the chain's order, and only a panel that opens stops it.
TEST_F(HomeEntryTest, TheChainAsksItsOpenersInOrderAndStopsAtTheFirstThatOpens) {
    // `arrange` runs after home has loaded and its own entry chain is over, so only the direct
    // call to EntryChain sees the condition. `asked` lists panels that were requested but have no
    // template, and `opened` is the name of the front panel, empty when none came up.
    struct Row {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> asked;
        std::string opened;
    };
    const std::vector<Row> rows = {
        {"a later visit with nothing due", [] {}, {}, ""},
        {"the 7-day box is due", [] { game::home::Daily::dailytype = 1; }, {"box7"}, ""},
        {"a weekly card whose day was not rewarded",
         [] { game::home::WeeklyManager::subscribed = true; },
         {"Weekly"},
         ""},
        {"a weekly card that ran out",
         [] { game::home::WeeklyManager::config().expireTip = true; },
         {"WeeklyRenew"},
         ""},
        {"a crossword group at 10 finished levels",
         [this] {
             // Groups 1 and 2 get the crossword guide from 10 finished levels on. The next row has
             // the same 10 levels in group 0 and expects no request, so the group alone makes the
             // difference.
             prefs().setInt("MiniUnlockHomeUser", 1);
             progress(10);
         },
         {"CrossGuide"},
         ""},
        {"group 0 at 10 finished levels",
         [this] {
             prefs().setInt("MiniUnlockHomeUser", 0);
             progress(10);
         },
         {},
         ""},
        {"the newest level ended past its panel",
         [] { game::finishparent::levelCflag = true; },
         {},
         "Theme_finishtishi"},
        {"group 2 with the first mini game in reach",
         [this] {
             // Nine levels stay one short of the crossword guide, which keeps CrossGuide out of
             // the list and leaves the mini-game tip as the only request.
             prefs().setInt("MiniUnlockHomeUser", 2);
             progress(9);
         },
         {"MiniGameUnlockTip"},
         ""},
        {"a weekend quest runs: its turn ends the chain",
         [this] {
             // The group and the progress are those of the row before, yet no MiniGameUnlockTip is
             // asked for: the weekend step comes ahead of it and ends the chain without a panel.
             game::home::taskInformation::instance().weekflag = true;
             prefs().setInt("weekquestyd4_9", 1);
             prefs().setInt("MiniUnlockHomeUser", 2);
             progress(9);
         },
         {},
         ""},
        {"everything due at once",
         [this] {
             // Four requests fail to open and are passed over, then Theme_finishtishi opens. The
             // mini-game tip is due as well at 12 levels in group 2, but it stands behind the
             // panel that stopped the chain and so is missing from the list.
             game::home::Daily::dailytype = 2;
             game::home::WeeklyManager::subscribed = true;
             game::home::WeeklyManager::config().expireTip = true;
             game::finishparent::levelCflag = true;
             prefs().setInt("MiniUnlockHomeUser", 2);
             progress(12);
         },
         {"box7", "Weekly", "WeeklyRenew", "CrossGuide"},
         "Theme_finishtishi"},
        {"a forced update opens alone",
         [this] {
             // The update step is the first of the chain, so the box and the weekly card, although
             // due, are not even asked for.
             remindTimes(150);
             game::home::Daily::dailytype = 1;
             game::home::WeeklyManager::subscribed = true;
             game::finishparent::levelCflag = true;
         },
         {},
         "Theme_gengxPanl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Preferences last from row to row. A group, a running quest or a notice marked as seen in
        // one row would otherwise decide what the next one asks for.
        for (const char* key :
             {"MiniUnlockHomeUser", "weekquestyd4_9", "Cross_Guide", "MiniGameUnlock_0_English"})
            prefs().deleteKey(key);
        // Three levels are below every threshold the rows use, so progress makes a step due only
        // where a row raises it.
        progress(3);
        remindTimes(0);
        resetChainState();
        // Opening home already runs the chain once, which is why everything is reset before it.
        // The panel stack, the mask and the recorded names are then cleared, so the checks below
        // see only the explicit EntryChain call.
        openHome();
        game::Dialog::ClearStack();
        ShareClass::zhepanlset(false);
        row.arrange();
        missingPanels.clear();
        const bool stopped = Theme_start::EntryChain();
        app.step(0.6);
        // The fixture records a name once when it is asked for several times in a row, so this
        // compares the order of the requests and not how often each was made.
        EXPECT_EQ(missingPanels, row.asked);
        EXPECT_EQ(front(), row.opened);
        // EntryChain returns true when a step ended it. That is a panel that opened or the weekend
        // quest, which shows none; the quest row is recognised by the start of its `what` text, so
        // rewording that text changes the expected result.
        EXPECT_EQ(stopped, !row.opened.empty() || std::string(row.what).starts_with("a weekend"));
        EXPECT_EQ(maskUp(), !row.opened.empty()) << "no mask stays up for a panel that did not open";
    }
    // A notice that could not open is still due next time.
    EXPECT_FALSE(prefs().hasKey("Cross_Guide"));
    EXPECT_TRUE(game::finishparent::levelCflag);
    EXPECT_FALSE(prefs().hasKey("MiniGameUnlock_0_English"));
}

// The level and both mode flags are set as if the player came back from another board, and
// entering home has to clear them. The forced update serves as proof that the chain ran, because
// its panel opens without any call to EntryChain here.
TEST_F(HomeEntryTest, EveryEntryRunsTheChainAndLeavesConnectModeWithNoLevelChosen) {
    ShareClass::level = 30;
    ShareClass::isCrossGame = ShareClass::isDayGame = true;
    remindTimes(150);
    openHome();
    EXPECT_EQ(ShareClass::level, -1);
    EXPECT_FALSE(ShareClass::isCrossGame || ShareClass::isDayGame);
    EXPECT_EQ(front(), "Theme_gengxPanl") << "the first step of the chain";
}

// ---- buttons ----

struct Visible {
    // The order of the fields counts: visible() and the expected values in the table fill them by
    // position, so a new flag has to go into the same place in all of them.
    bool cross, crossLock, daily, dailyLock, quests, miniGames, vocabulary;
    bool operator==(const Visible&) const = default;
};

// gtest uses this operator to print a mismatch with named flags. It finds it through the type's
// namespace, so the operator has to stay beside Visible.
std::ostream& operator<<(std::ostream& out, const Visible& v) {
    return out << "cross " << v.cross << " lock " << v.crossLock << ", daily " << v.daily << " lock "
               << v.dailyLock << ", quests " << v.quests << ", mini games " << v.miniGames << ", vocabulary "
               << v.vocabulary;
}

class HomeButtonsTest : public home_testing::HomeScreenTest {
  protected:
    // A node counts as shown only when its parents are active too, so a lock on a hidden button
    // reads false. With 9 levels in group 1 `crossLock` is false because the whole crossword
    // button is hidden, not because the mode is open.
    Visible visible() {
        return {shown("Canvas/panel/modes/crossbtn"),
                shown("Canvas/panel/modes/crossbtn/lock"),
                shown("Canvas/panel/modes/dailybtn"),
                shown("Canvas/panel/modes/dailybtn/lock"),
                shown("Canvas/panel/leftButtons/Taskbtn"),
                shown("Canvas/panel/rightButtons/MiniGameBtn"),
                shown("Canvas/panel/rightButtons/VocabularyBtn")};
    }
};

TEST_F(HomeButtonsTest, EachButtonFollowsTheLanguageTheProgressAndTheTestGroup) {
    struct Row {
        const char* what;
        int language;
        int finished;  // -1: the language has no finished count yet
        int group;
        bool miniGameUnlocked;
        Visible expected;
    };
    // The crossword opens at 10 finished levels and the daily mode at 32. Group 0 shows a closed
    // mode with its lock, while group 1 hides it until it opens: at 5 levels in group 0 both locks
    // are visible, at 9 levels in group 1 neither button is. Group 2 also hides the mini-game
    // button until the first unlock.
    const Row rows[] = {
        {"English, 5 levels, group 0",
         lang::English,
         5,
         0,
         false,
         {true, true, true, true, true, true, true}},
        {"English, 9 levels, group 1",
         lang::English,
         9,
         1,
         false,
         {false, false, false, false, true, true, true}},
        {"English, 10 levels, group 1",
         lang::English,
         10,
         1,
         false,
         {true, false, false, false, true, true, true}},
        {"English, 31 levels, group 0",
         lang::English,
         31,
         0,
         false,
         {true, false, true, true, true, true, true}},
        {"English, 32 levels, group 1",
         lang::English,
         32,
         1,
         false,
         {true, false, true, false, true, true, true}},
        {"English, group 2 before the first unlock",
         lang::English,
         32,
         2,
         false,
         {true, false, true, false, true, false, true}},
        {"English, group 2 after the first unlock",
         lang::English,
         32,
         2,
         true,
         {true, false, true, false, true, true, true}},
        {"German, 12 levels", lang::German, 12, 0, false, {true, false, false, false, false, true, true}},
        {"German, never played", lang::German, -1, 0, false, {true, true, false, false, false, true, false}},
        {"Danish: no mini games",
         lang::Danish,
         40,
         0,
         false,
         {true, false, false, false, false, false, true}},
        {"Japanese: no crossword, no mini games",
         lang::Japanese,
         40,
         0,
         false,
         {false, false, false, false, false, false, true}},
        {"Thai", lang::Thai, 3, 1, false, {false, false, false, false, false, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShareClass::languenow = row.language;
        // The count of the same language may be left from the row before: German with 12 levels
        // comes just ahead of German never played, which needs the key to be absent and not merely
        // 0.
        prefs().deleteKey(game::ShareClass::FinishnumArr[static_cast<std::size_t>(row.language)]);
        if (row.finished >= 0) progress(row.finished, row.language);
        prefs().setInt("MiniUnlockHomeUser", row.group);
        if (row.miniGameUnlocked)
            prefs().setInt(game::GameData::MiniGameUnlock(0, -1), 1);
        else
            prefs().deleteKey(game::GameData::MiniGameUnlock(0, -1));
        // Loads the scene again, so the buttons are worked out from the values set above and not
        // carried over from the last row.
        openHome();
        EXPECT_EQ(visible(), row.expected);
    }
}

TEST_F(HomeButtonsTest, TheWordPassAndTheTankShowOnceIntroducedAndTheTankShowsItsBalance) {
    openHome();
    EXPECT_FALSE(shown("Canvas/panel/leftButtons/WordPassBtn"));
    EXPECT_FALSE(shown("Canvas/panel/leftButtons/BankBtn"));
    prefs().setInt("WordPassIntroduceGuide", 1);
    prefs().setInt("StorageTankGuide", 1);
    // The two guide keys were written after home had opened, so the scene is loaded again for its
    // buttons to follow them.
    openHome();
    EXPECT_TRUE(shown("Canvas/panel/leftButtons/WordPassBtn"));
    ASSERT_TRUE(shown("Canvas/panel/leftButtons/BankBtn"));
    EXPECT_EQ(home()->storageTankMoneyText->text(), "600") << "an untouched tank holds 600";
    // Home is not loaded again between the two reads, so the label has to drop from 600 to 0
    // through the event alone.
    game::EventManager::TriggerEvent("ClaimStorageTankMoney");
    EXPECT_EQ(home()->storageTankMoneyText->text(), "0");
}

TEST_F(HomeButtonsTest, SwitchingToGermanAndBackFollowsEachLanguagesRules) {
    // Progress is kept per language. These 5 levels belong to English, and German stays without a
    // finished count, where the crossword button still shows with its lock.
    progress(5);
    openHome();
    ASSERT_TRUE(visible().daily);
    ShareClass::setLanguageNow(lang::German);
    app.frame();
    EXPECT_FALSE(visible().quests);
    EXPECT_FALSE(visible().daily);
    EXPECT_TRUE(visible().cross) << "German has the crossword";
    ShareClass::setLanguageNow(lang::English);
    app.frame();
    ASSERT_TRUE(visible().daily);
    EXPECT_FLOAT_EQ(node("Canvas/panel/modes/dailybtn").rect().localScale().x, 1) << "at full size at once";
    // Each refresh restarts the jelly loop on a lock; the old one ends, so the count stays.
    const std::size_t tweens = engine::TweenManager::current().activeCount();
    // Five rounds of both events make a leak plain: a single tween left behind by each round would
    // raise the count by at least five.
    for (int i = 0; i < 5; ++i) {
        game::EventManager::TriggerEvent("LanguageChange");
        game::EventManager::TriggerEvent("DailyState");
    }
    app.frame();
    EXPECT_EQ(engine::TweenManager::current().activeCount(), tweens);
}

// ---- play and the modes ----

TEST_F(HomeButtonsTest, PlayEntersTheHeldLevelSceneInTheFrameAfterTheCurtainsTime) {
    progress(4);
    // The first entry grows its buttons after a pause; 1.5 seconds let them reach full size before
    // the tap.
    openHome(1.5);
    app.tap(node("Canvas/panel/playbtn"));

    const double seconds = secondsUntil("Game2");
    // Time is counted in whole frames, so the wait of 1.5 seconds may measure one frame short and
    // up to three frames long. If the scene never comes, secondsUntil returns -1 and this lower
    // bound fails.
    EXPECT_GE(seconds, 1.5 - testing_support::TestApp::kDelta);
    EXPECT_LE(seconds, 1.5 + 3 * testing_support::TestApp::kDelta);
    app.step(0.2);
    EXPECT_EQ(ShareClass::level, 4) << "the board plays the current level";
}

TEST_F(HomeButtonsTest, PlayWithEveryLevelFinishedOpensTheChapterList) {
    const int levels = ShareClass::Guannum();
    prefs().setInt(ShareClass::FINISHNUM(), levels);
    // Levels count from 0, so the current level is the last one while the finished count equals
    // the total. With 100 levels that would be 100 finished and 99 as the current one.
    prefs().setInt(ShareClass::NOWL(), levels - 1);
    openHome(1.5);
    app.tap(node("Canvas/panel/playbtn"));
    EXPECT_GE(secondsUntil("Page2"), 1.5 - testing_support::TestApp::kDelta);
}

TEST_F(HomeButtonsTest, LockedModesToastTheLevelThatOpensThem) {
    // Nine is one short of the crossword's 10 and far from the daily mode's 32. No test group is
    // set, so both buttons are there to be tapped with their locks on.
    progress(9);
    openHome(1.5);
    app.tap(node("Canvas/panel/modes/crossbtn"));
    auto& tip = *home()->tipCG;
    EXPECT_NEAR(tip.alpha(), 1, 1e-3);
    EXPECT_EQ(home()->tipText->text(), "Unlocks after level 10");
    EXPECT_FALSE(ShareClass::isCrossGame);
    // One second in, the toast is still fading. The second tap has to bring it back to full, and
    // 2.1 seconds after that tap it must be gone.
    app.step(1);
    EXPECT_GT(tip.alpha(), 0);
    app.tap(node("Canvas/panel/modes/dailybtn"));
    EXPECT_NEAR(tip.alpha(), 1, 1e-3) << "a new tap starts the fade again";
    EXPECT_EQ(home()->tipText->text(), "Unlocks after level 32");
    app.step(2.1);
    EXPECT_FLOAT_EQ(tip.alpha(), 0);
    EXPECT_EQ(active(), "Start2");

    // Open now: the crossword board of another part is not in this build, so home stays.
    progress(10);
    openHome();
    // Cleared after home has loaded, so the last warning checked below comes from the tap.
    warnings.clear();
    app.tap(node("Canvas/panel/modes/crossbtn"));
    // Outlasts the curtain's 1.5 seconds, so a scene change that was still to come would show in
    // the check.
    app.step(1.7);
    EXPECT_EQ(active(), "Start2");
    EXPECT_FALSE(ShareClass::isCrossGame);
    EXPECT_FLOAT_EQ(home()->tipCG->alpha(), 0);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("crossword"), std::string::npos);
}

TEST_F(HomeButtonsTest, ButtonsIntoScreensOfThisBuildsFutureStayHomeWithTheCurtainOpen) {
    // Forty levels are past both 10 and 32, so no button answers with the locked toast and each
    // tap goes on to its screen.
    progress(40);
    openHome(2);
    for (const char* button :
         {"Canvas/panel/rightButtons/VocabularyBtn/Button", "Canvas/panel/modes/dailybtn",
          "Canvas/panel/rightButtons/MiniGameBtn/Button"}) {
        SCOPED_TRACE(button);
        app.tap(node(button));
        app.step(1.7);
        EXPECT_EQ(active(), "Start2");
        EXPECT_FALSE(maskUp());
    }
    EXPECT_TRUE(prefs().hasKey("MiniGameUnlock_0_English")) << "the mini-game button marks what is in reach";
}

// ---- the screen itself ----

TEST_F(HomeButtonsTest, TheFirstEntryGrowsItsButtonsAQuarterSecondLaterThanTheNext) {
    // At 0.1 seconds the first entry's quarter-second pause is still running, so the scales are
    // exactly 0. The second entry is measured at the same moment and must already have begun to
    // grow.
    openHome(0.1);
    const engine::Node& play = node("Canvas/panel/playbtn");
    EXPECT_FLOAT_EQ(play.rect().localScale().x, 0) << "waiting for the first entry's pause";
    EXPECT_FLOAT_EQ(node("Canvas/panel/tree").rect().localScale().x, 0);
    app.step(1.8);
    EXPECT_FLOAT_EQ(play.rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(node("Canvas/panel/leftButtons").rect().anchoredPosition().x, 0)
        << "the side buttons slid in";
    EXPECT_TRUE(ShareClass::usefadeShowInStartSecne);

    openHome(0.1);
    // The tree is looked up anew because openHome has loaded the scene again; `play` belongs to
    // the earlier load and is not used past that point.
    EXPECT_GT(node("Canvas/panel/tree").rect().localScale().x, 0) << "a second entry grows at once";
}

TEST_F(HomeButtonsTest, ThePanelsMaskPausesTheParticlesAndTheBackKeyReachesTheFrontPanel) {
    openHome(1.5);
    app.tap(node("Canvas/panel/TopBar/setbtn"));
    app.step(0.6);
    ASSERT_EQ(front(), "Theme_Setting");
    // The particles are hidden while the settings panel is up and must come back when it closes,
    // playing and not just active.
    EXPECT_FALSE(shown("Canvas/panel/lizi"));
    EXPECT_FALSE(shown("Canvas/panel/logoLizi/AdsLizi"));
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "") << "the back key closed the settings, it did not ask to quit";
    EXPECT_TRUE(shown("Canvas/panel/lizi"));
    EXPECT_TRUE(home()->liziPs->isPlaying());
    // With no panel left in front, the same key now asks whether to quit.
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "Theme_quit");
}

}  // namespace
