// The prompts as the player meets them, with the panels the game's start-up registers: the rating
// question and the rate dialog it leads to, the rate-for-coins offer, the forced update and the
// quit confirmation of the home screen.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/RegisterGameScenes.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::Dialog;
using game::DoYouLike;
using game::Freepanl;
using game::ShareClass;
using game::home::gengxpanl;

// The prompts are opened by their static entry points, then worked by taps and the back key. The
// outcome is read from the front dialog, the shared mask, the preferences and the fake device.
class PromptsTest : public services_testing::ServicesTest {
  protected:
    PromptsTest() {
        // The registration makes the game's panels known by name; the prompts opened below are
        // built from it.
        game::registerGameScenes(app.engine());
        Json d = document();
        d["Update"]["NewAppID"] = "com.example.words";
        // "Level" and "Type" pair up by position: level 5 asks with type 1, level 8 with type 2.
        // The type also picks the text, the first sentence for 1 and the second for 2.
        d["Strategies"]["Review"] = {{"Content", {"Love it? Rate us!", "Rate us for 200 coins!"}},
                                     {"TypeArr", {{{"Country", ""}, {"Level", "5,8"}, {"Type", "1,2"}}}}};
        load(d);
        celue->Rtype = 0;
        // A known balance makes the reward readable: 50 stays 50 for type 1 and becomes 250 for
        // type 2.
        prefs().setInt("Totalcoin", 50);
    }

    // A screen with the dialog layer, as every scene of the game has.
    void openScreen() {
        app.scenes().registerScene("Prompts", [](engine::Scene& s) {
            engine::Node& canvas = s.createNode("Canvas");
            canvas.addBehaviour<engine::Canvas>();
            canvas.addBehaviour<engine::CanvasScaler>();
            canvas.addBehaviour<engine::GraphicRaycaster>();
            s.createNode("EventSystem").addBehaviour<engine::EventSystem>();
            // The mask layer goes on the canvas with the screen, as the prompts raise it behind
            // their panels and maskUp() looks for it.
            game::look::maskLayer(canvas);
        });
        app.loadScene("Prompts");
    }
    // An empty name means that no dialog is open.
    std::string front() const {
        Dialog* d = Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
    // The mask belongs to the screen, so it is null until one with a mask layer is loaded; the
    // null test has to come first.
    bool maskUp() const { return ShareClass::zhepanl() && ShareClass::zhepanl()->activeSelf(); }
    // The back key as every screen of the game passes it on to the front panel.
    void backKey() {
        EXPECT_TRUE(Dialog::HandleBackKey());
        // The wait lets the closing animation end, so that front() and maskUp() see the settled
        // state.
        app.step(0.6);
    }
    // Presses the control `name` of the front panel and lets the panels settle.
    void press(const std::string& name) {
        // A failed ASSERT leaves only this helper. The calling test goes on, and its next
        // expectations then fail too.
        Dialog* d = Dialog::currentDialog();
        ASSERT_NE(d, nullptr) << "no panel to press " << name << " on";
        engine::Node* control = d->node().find(name);
        ASSERT_NE(control, nullptr) << name;
        app.tap(*control);
        app.step(0.6);
    }
    std::string frontText() const {
        Dialog* d = Dialog::currentDialog();
        engine::Node* content = d ? d->node().find("content") : nullptr;
        return content ? content->component<engine::Text>()->text() : "";
    }
};

TEST_F(PromptsTest, YesOnTheQuestionLeadsToTheRateDialogAndTheStorePage) {
    openScreen();
    // The level is a zero-based index here as well, so 4 stands for the listed level 5.
    ShareClass::level = 4;  // level 5 asks with prompt type 1
    ASSERT_TRUE(DoYouLike::Open());
    EXPECT_TRUE(game::rate::willrate);
    // The level index of this prompt is kept in the preferences under the first of the RateLArr
    // keys.
    EXPECT_EQ(prefs().getInt(ShareClass::RateLArr[0]), 4);
    app.step(0.6);
    press("Yes");
    EXPECT_EQ(front(), "Theme_Rate");
    EXPECT_TRUE(maskUp()) << "the rate dialog took the mask over";
    EXPECT_FALSE(game::rate::willrate);
    EXPECT_EQ(frontText(), "Love it? Rate us!");
    press("RateBtn");
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
    EXPECT_EQ(prefs().getInt("rted"), 1);
    // The count is asserted, not just expected, because the next line indexes the list.
    ASSERT_EQ(device->openedUrls.size(), 1u);
    EXPECT_NE(device->openedUrls[0].find("com.example.words"), std::string::npos);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 50) << "prompt type 1 pays nothing";
    EXPECT_FALSE(DoYouLike::Open()) << "a player who rated is not asked again";
}

TEST_F(PromptsTest, PromptTypeTwoPaysTwoHundredCoins) {
    openScreen();
    // Index 7 is level 8, the second listed level, and so takes type 2: the other text and 200
    // coins on top of the 50.
    ShareClass::level = 7;
    ASSERT_TRUE(DoYouLike::Open());
    app.step(0.6);
    press("Yes");
    EXPECT_EQ(frontText(), "Rate us for 200 coins!");
    press("RateBtn");
    EXPECT_EQ(prefs().getInt("Totalcoin"), 250);
    EXPECT_EQ(prefs().getInt("coins_given"), 200);
}

TEST_F(PromptsTest, NoAndTheBackKeyCloseTheQuestionWithTheMask) {
    openScreen();
    ShareClass::level = 4;
    ASSERT_TRUE(DoYouLike::Open());
    app.step(0.6);
    press("No");
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
    EXPECT_TRUE(game::rate::willrate) << "still set after a No";
    // The other listed level is used for the second question, so the back key is tried on a fresh
    // prompt.
    ShareClass::level = 7;
    ASSERT_TRUE(DoYouLike::Open());
    app.step(0.6);
    backKey();
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
}

TEST_F(PromptsTest, TheQuestionOpensOnlyOnTheListedLevelsAndWithAScreenToOpenOn) {
    openScreen();
    // These are levels 1, 4, 6 and 10. Indices 3 and 5 sit on either side of the listed index 4,
    // so an error of one in the comparison would show.
    for (const int level : {0, 3, 5, 9}) {
        ShareClass::level = level;
        EXPECT_FALSE(DoYouLike::Open()) << level;
    }
    EXPECT_FALSE(maskUp());
    EXPECT_FALSE(game::rate::willrate);
    // Index 4 is a listed level, so the refusal below can only come from the missing strategy.
    celue.reset();
    ShareClass::level = 4;
    EXPECT_FALSE(DoYouLike::Open()) << "no strategy, no question";
}

TEST_F(PromptsTest, TheSuggestionLeavesAtOnceForTheSupportMail) {
    openScreen();
    ShareClass::level = 4;
    ASSERT_TRUE(DoYouLike::Open());
    app.step(0.6);
    press("Yes");
    Dialog* rateDialog = Dialog::currentDialog();
    ASSERT_NE(rateDialog, nullptr);
    // The tap is not followed by a step as in press(): the panel has to be gone with no time
    // passing, before the mail is looked at.
    app.tap(*rateDialog->node().find("SuggestBtn"));
    EXPECT_EQ(front(), "") << "no closing animation";
    EXPECT_FALSE(maskUp());
    ASSERT_EQ(device->mails.size(), 1u);
    // Writing to support does not count as having rated.
    EXPECT_FALSE(prefs().hasKey("rted"));
}

TEST_F(PromptsTest, TheRateForCoinsOfferOpensOnTheFirstFiveQualifyingShopClosings) {
    openScreen();
    // 74 finished levels is one short of the 75 needed. A refused offer must neither use up an
    // opening in "scted" nor leave the mask up.
    prefs().setInt(ShareClass::FINISHNUM(), 74);
    EXPECT_FALSE(Freepanl::isRate()) << "too few levels: the video offer, not built here";
    EXPECT_FALSE(prefs().hasKey("scted"));
    EXPECT_FALSE(maskUp());
    prefs().setInt(ShareClass::FINISHNUM(), 75);
    // Each opening adds one to "scted", whether or not the player rates. Five are allowed, so the
    // call after the loop finds the count used up and is refused without raising it.
    for (int opening = 1; opening <= 5; ++opening) {
        ASSERT_TRUE(Freepanl::isRate()) << opening;
        app.step(0.6);
        EXPECT_EQ(front(), "Theme_FreePanl");
        backKey();
        EXPECT_EQ(front(), "");
    }
    EXPECT_FALSE(Freepanl::isRate()) << "the sixth time the video offer stands in";
    EXPECT_EQ(prefs().getInt("scted"), 5);
    EXPECT_FALSE(maskUp());
}

TEST_F(PromptsTest, RatingForCoinsPaysOnceAndEndsTheOffer) {
    openScreen();
    prefs().setInt(ShareClass::FINISHNUM(), 120);
    ASSERT_TRUE(Freepanl::isRate());
    app.step(0.6);
    Dialog* offer = Dialog::currentDialog();
    ASSERT_NE(offer, nullptr);
    // The cast gives access to the button's handler, so it can be called twice in a row without a
    // tap or a frame between.
    auto* panel = dynamic_cast<Freepanl*>(offer);
    ASSERT_NE(panel, nullptr);
    panel->RateBtn();
    // The second press lands before the panel has closed. Only one may count: 50 + 200 = 250
    // coins, not 450, and one store page opened.
    panel->RateBtn();
    app.step(0.6);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 250);
    EXPECT_EQ(prefs().getInt("coins_given"), 200);
    EXPECT_EQ(device->openedUrls.size(), 1u);
    EXPECT_FALSE(Freepanl::isRate()) << "a player who rated is offered the video instead";
    // The rated mark is deleted along with this, so the refusal rests on the strategy's flag and
    // not on the earlier rating.
    celue->RateA = true;
    prefs().deleteKey("rted");
    EXPECT_FALSE(Freepanl::isRate()) << "the strategy can forbid the offer";
}

// Adds the update section of the strategy and the real home scene to the prompts fixture; the
// tests decide whether a bare screen or the home screen is opened.
class HomePromptsTest : public PromptsTest {
  protected:
    void remindTimes(int times) {
        Json d = document();
        // The whole section is replaced, so "NewAppID" has to be given again. The popup has no
        // button text, which leaves the button to its default.
        d["Update"] = {
            {"NewAppID", "com.example.words"},
            {"Type", {{{"RemindVersion", "40,41"}, {"RemindTimes", times}}}},
            {"Popup", {{"Title", {{"US", "Update available"}}}, {"Content", {{"US", "Get it now."}}}}}};
        load(d);
    }
    void openHome() {
        app.loadScene("Start2");
        app.step(0.6);
    }
};

TEST_F(HomePromptsTest, TheUpdateIsForcedAboveAHundredReminders) {
    openScreen();
    remindTimes(100);
    // The limit is exclusive: 100 reminders do not force the update, 101 do.
    EXPECT_FALSE(gengxpanl::ForcedUpdate());
    EXPECT_FALSE(maskUp());
    remindTimes(101);
    ASSERT_TRUE(gengxpanl::ForcedUpdate());
    app.step(0.6);
    auto* panel = dynamic_cast<gengxpanl*>(Dialog::currentDialog());
    ASSERT_NE(panel, nullptr);
    // The panel shows the title in capitals, while the content keeps its case as configured.
    EXPECT_EQ(panel->title->text(), "UPDATE AVAILABLE");
    EXPECT_EQ(panel->content->text(), "Get it now.");
    EXPECT_EQ(panel->button->text(), "Update") << "the localised default";
    EXPECT_FALSE(panel->guanbtn->activeSelf()) << "it cannot be closed";
}

TEST_F(HomePromptsTest, EveryPressOfTheForcedUpdateGoesToTheStoreAndCountsAsRated) {
    // The rule has to be loaded before the scene, because the home screen checks for the update on
    // entry.
    remindTimes(150);
    openHome();
    ASSERT_EQ(front(), "Theme_gengxPanl") << "the first step of the home screen's entry";
    press("UpdateBtn");
    // The back key acts like the button here: it opens the store page, the second of the two
    // counted below, and the panel stays in front.
    app.back();
    EXPECT_EQ(front(), "Theme_gengxPanl");
    EXPECT_EQ(device->openedUrls.size(), 2u);
    EXPECT_EQ(prefs().getInt("rted"), 1);
    ShareClass::level = 4;
    EXPECT_FALSE(DoYouLike::Open()) << "no rating prompt follows";
}

TEST_F(HomePromptsTest, TheBackKeyAtHomeAsksBeforeQuitting) {
    openHome();
    ASSERT_EQ(front(), "");
    // The back key toggles the question: the first press opens it, the second closes it without
    // quitting, the third opens it again for the Yes.
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "Theme_quit");
    app.back();
    app.step(0.6);
    EXPECT_EQ(front(), "");
    EXPECT_FALSE(maskUp());
    EXPECT_FALSE(app.engine().quitRequested());
    app.back();
    app.step(0.6);
    press("Yes");
    EXPECT_TRUE(app.engine().quitRequested());
}

}  // namespace
