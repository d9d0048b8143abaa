// The settings from the home screen, the pause menu of the board and the how-to-play pager: the
// switches and what they keep, the follow-up each button chooses, the pause's ways out and its
// daily entry, and the pager's pages under the finger.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/startup/GameScenes.h"
#include "game/home/helpParent.h"
#include "game/level/GUIBezierPath.h"
#include "tests/game/home/HomeScreenFixture.h"

namespace {

using game::Dialog;
using game::ShareClass;
using game::home::helpParent;
using game::home::SettingP;

class SettingsTest : public home_testing::HomeScreenTest {
  protected:
    // The reference is good only while this dialog stands; a test that restarts the program has to
    // call this again.
    SettingP& openSettings() {
        openHome(1.5);
        app.tap(node("Canvas/panel/TopBar/setbtn"));
        app.step(0.8);
        auto* settings = dynamic_cast<SettingP*>(Dialog::currentDialog());
        EXPECT_NE(settings, nullptr);
        return *settings;
    }
    // The next run of the program on the same store.
    void restartApp() {
        // The preferences survive the restart, while the audio, the scenes, the curtain and the
        // applied document are set up again here before a test can open the home screen.
        app.restart();
        attachAudio();
        game::registerGameScenes(app.engine());
        game::TransitionCtrl::create();
        apply(shippedDocument());
    }
};

TEST_F(SettingsTest, SwitchesAreKeptAcrossARestartAndTheClickIsHeardOnlyWithSoundOn) {
    SettingP& settings = openSettings();
    EXPECT_EQ(settings.soundIm->spriteName(), settings.soundspr[1]);
    // A setting changes before its click is played, so switching sound off is silent and switching
    // it on is heard. The music switch makes no click here because sound is already off.
    // soundspr[1] is the look for on, soundspr[0] for off.
    const int clicks = countPlayed("ButtonClick");
    press("Sound/switch");
    EXPECT_EQ(prefs().getInt("Sound"), 0);
    EXPECT_EQ(countPlayed("ButtonClick"), clicks) << "switched off before the click";
    press("Music/switch");
    EXPECT_EQ(prefs().getInt("Music"), 0);
    EXPECT_EQ(settings.MusicIm->spriteName(), settings.soundspr[0]);
    EXPECT_FALSE(engine::Audio::current().musicPlaying()) << "the music follows on the next frame";
    EXPECT_EQ(countPlayed("ButtonClick"), clicks);

    restartApp();
    EXPECT_EQ(prefs().getInt("Sound"), 0);
    EXPECT_EQ(prefs().getInt("Music"), 0);
    SettingP& again = openSettings();
    EXPECT_EQ(again.soundIm->spriteName(), again.soundspr[0]);
    EXPECT_EQ(again.MusicIm->spriteName(), again.soundspr[0]);
    const int before = countPlayed("ButtonClick");
    press("Sound/switch");
    EXPECT_EQ(prefs().getInt("Sound"), 1);
    EXPECT_EQ(countPlayed("ButtonClick"), before + 1) << "switched on, then the click";
}

TEST_F(SettingsTest, EachButtonClosesTheSettingsAndOpensItsFollowUpAfterTheShrinkOut) {
    struct Row {
        const char* button;  // empty: the back key
        std::string front;
        // Panels that were requested but have no template to build them from. FBbtn ends that way:
        // its follow-up is recorded in missingPanels and leaves nothing in front.
        std::vector<std::string> asked;
    };
    const Row rows[] = {
        {"", "", {}},
        {"close", "", {}},
        {"Help", "Theme_Help", {}},
        {"Language", "Theme_changelangue", {}},
        {"FBbtn", "", {"FbSavepanl"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(*row.button ? row.button : "back key");
        openSettings();
        // Cleared after the settings are open, so only what the button asks for is compared.
        missingPanels.clear();
        if (*row.button)
            press(row.button, 0.2);
        else
            app.back();
        // This moment falls inside the shrink-out: the settings no longer count as the front
        // dialog, but the follow-up is not opened yet. It comes within the next 0.6 s.
        EXPECT_EQ(front(), "") << "closing first";
        app.step(0.6);
        EXPECT_EQ(front(), row.front);
        EXPECT_EQ(missingPanels, row.asked);
        EXPECT_EQ(maskUp(), !row.front.empty());
    }
    // Checked after the loop, which works because FBbtn is the last row and nothing after it can
    // change the mode.
    EXPECT_EQ(game::FbSavepanl::mode, game::FbSavepanl::kInvite) << "nobody is logged in";
}

TEST_F(SettingsTest, TheThemeButtonOnlyCloses) {
    SettingP& settings = openSettings();
    missingPanels.clear();
    // The handler is called directly. The check on missingPanels matters, since a follow-up
    // without a template would also leave the front empty.
    settings.Themebtn();
    app.step(0.6);
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
    EXPECT_TRUE(missingPanels.empty());
}

TEST_F(SettingsTest, ContactLeavesAtOnceForTheMailAndHomeStillAsksBeforeQuitting) {
    openSettings();
    app.tap(*Dialog::currentDialog()->node().find("Contact"));
    // Checked without stepping the program, because this button skips the shrink-out that the
    // others wait for. The quit question afterwards shows that the back key reaches the home
    // screen again.
    EXPECT_EQ(front(), "") << "gone in the same frame";
    EXPECT_FALSE(maskUp());
    ASSERT_EQ(device->mails.size(), 1u);
    EXPECT_EQ(device->mails[0].subject, "Support_Quillon");
    app.step(0.2);
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "Theme_quit");
}

TEST_F(SettingsTest, RateAndPrivacyKeepTheSettingsOpen) {
    openSettings();
    press("Rate");
    press("Policy");
    EXPECT_EQ(front(), "Theme_Setting");
    EXPECT_EQ(prefs().getInt("rted"), 1);
    EXPECT_EQ(device->openedUrls.size(), 2u);
}

// ---- pause ----

TEST_F(SettingsTest, ThePauseMenuGrowsForTheDailyEntryExactlyWhileTheDailyChallengeIsOffered) {
    openHome();
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily);
        ShareClass::setDailyGame(daily);
        ASSERT_TRUE(SettingP::Opentn("Pause"));
        app.step(0.8);
        engine::Node& panel = Dialog::currentDialog()->node();
        // The daily entry adds 130 to the height. Closing at the end of the pass lets the next one
        // open a panel for the other state.
        EXPECT_FLOAT_EQ(panel.rect().size().y, daily ? 1020 : 890);
        EXPECT_EQ(panel.find("dailyobj")->activeSelf(), daily);
        press("close");
    }
}

TEST_F(SettingsTest, TheBoardsBackKeyPausesAndThePauseLeavesForTheLevelListOrHome) {
    progress(27);
    prefs().setInt("4_3frogyd", 1);  // the frog's guide of this level was seen before
    level_testing::BoardPlayer player(app);
    player.openBoard();
    app.back();
    app.step(0.8);
    ASSERT_EQ(front(), "Theme_Pause");
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "") << "the back key closes the pause";
    EXPECT_FALSE(maskUp());

    app.back();
    app.step(0.8);
    // There is no wait after the press, so the 1.5 s are measured from the tap and the curtain is
    // seen closed at once.
    press("quit", 0);
    EXPECT_TRUE(curtainClosed());
    EXPECT_NEAR(secondsUntil("Guan2"), 1.5, 0.05);
    EXPECT_EQ(ShareClass::Pack, game::ReadChapter::packOf(27)) << "the list of the pack being played";

    player.openBoard();
    app.back();
    app.step(0.8);
    press("Home", 0);
    EXPECT_NEAR(secondsUntil("Start2"), 1.5, 0.05);
}

// ---- help ----

class HelpTest : public SettingsTest {
  protected:
    helpParent& openHelp() {
        openHome();
        EXPECT_TRUE(helpParent::Helpbtn());
        app.step(0.8);
        auto* help = dynamic_cast<helpParent*>(Dialog::currentDialog());
        EXPECT_NE(help, nullptr);
        return *help;
    }
    // Starts in the middle of the strip's visible area and moves sideways only; a negative dx asks
    // for the next page. The wait lets the strip come to rest before its position is read.
    void swipe(helpParent& help, float dx) {
        const engine::Vec2 at =
            testing_support::TestApp::centerOf(*help.Srect->node().find("rect")->parent());
        app.swipe({at, {at.x + dx, at.y}}, 6);
        app.step(0.8);
    }
    // Pages are 800 apart, so page n rests at -800 * n.
    float stripX(helpParent& help) { return help.rect->rect().localPosition().x; }
};

TEST_F(HelpTest, SwipesAndArrowsTurnOnePageWithinTheThree) {
    helpParent& help = openHelp();
    swipe(help, 300);
    EXPECT_EQ(help.type, 0) << "no page before the first";
    EXPECT_NEAR(stripX(help), 0, 1) << "the strip springs back";
    // btn[0] goes forward and btn[1] back. Each is hidden where no page lies in its direction:
    // btn[1] on page 0, btn[0] on page 2.
    EXPECT_FALSE(help.btn[1]->activeSelf());

    app.tap(*help.btn[0]);
    app.step(0.6);
    EXPECT_EQ(help.type, 1) << "the arrow's tap is not also a swipe";
    EXPECT_FLOAT_EQ(stripX(help), -800);
    EXPECT_EQ(help.dian[1]->spriteName(), help.im[1]);
    EXPECT_EQ(help.dian[0]->spriteName(), help.im[0]);
    EXPECT_TRUE(help.btn[0]->activeSelf() && help.btn[1]->activeSelf());

    swipe(help, -300);
    EXPECT_EQ(help.type, 2);
    EXPECT_FLOAT_EQ(stripX(help), -1600);
    EXPECT_FALSE(help.btn[0]->activeSelf());
    swipe(help, -300);
    EXPECT_EQ(help.type, 2) << "no page after the last";

    // A drag let go where it began slides the strip back onto the page.
    const engine::Vec2 at = testing_support::TestApp::centerOf(*help.Srect->node().find("rect")->parent());
    app.pointerDown(at);
    app.pointerMove({at.x - 120, at.y});
    app.pointerMove(at);
    app.pointerUp(at);
    app.step(0.8);
    EXPECT_EQ(help.type, 2);
    EXPECT_FLOAT_EQ(stripX(help), -1600);

    press("skip");
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
}

TEST_F(HelpTest, TheHandSpellsTheHelpWordLetterByLetter) {
    // openHelp hands back the base type. A cast to a reference throws when the panel is of another
    // type, so the test cannot go on with a wrong one.
    auto& help = dynamic_cast<game::home::theme_help&>(openHelp());
    const auto letter = [](engine::Node& n) { return n.find("Letter")->component<engine::Text>()->text(); };
    EXPECT_EQ(letter(*help.key[0]) + letter(*help.key[1]) + letter(*help.key[2]) + letter(*help.key[3]),
              "WORD");
    EXPECT_FALSE(help.value[0]->activeSelf());
    // After 0.3 s the hand takes a second to each of the first three keys and rests a second there.
    app.step(0.6);
    // With the 0.8 s spent in openHelp, 1.4 s have passed. The hand reaches the first key at 0.3 +
    // 1 = 1.3 s and the second only at 3.3 s.
    EXPECT_TRUE(help.value[0]->activeSelf());
    EXPECT_FALSE(help.value[1]->activeSelf());
    EXPECT_FLOAT_EQ(help.vp->rect().sizeDelta().x, 50);
    app.step(4.2);
    // Now at 5.6 s, just past the third key at 5.3 s. The width grows by 80 a letter: 50 for one,
    // 50 + 2 * 80 = 210 for three.
    EXPECT_TRUE(help.value[2]->activeSelf());
    EXPECT_FLOAT_EQ(help.vp->rect().sizeDelta().x, 210);
    EXPECT_EQ(help.xian->anchorPointsList.size(), 4u) << "three keys and the free end";
    app.step(3.4);
    EXPECT_FALSE(help.value[0]->activeSelf()) << "the word is cleared for the next round";
    EXPECT_TRUE(help.xian->anchorPointsList.empty());
}

}  // namespace
