/*
 * Checks how panels open, stack up, close and share one mask, using small test panels in a bare
 * scene. Dialog::Creat builds a panel from a template, adds it to the mask layer and puts it on
 * the stack; Hide takes it off the stack at once, while the shrinking and AfterHide follow over
 * the next frames. Tests therefore look at the stack right away but step the clock before they
 * look at nodes. A shared journal records each AfterHide and each back press that no panel took,
 * and a Recorder hears the BlackMask event.
 */
#include "game/core/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/core/dialogs/DialogLook.h"
#include "game/core/startup/GameMatch.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::Dialog;
using game::ShareClass;
using game_testing::Recorder;

// A panel that closes on the back key and, when asked, takes the mask down after it shrank.
class TestPanel : public Dialog {
  public:
    std::vector<std::string>* journal = nullptr;
    // Decides how the panel ends. True switches off the whole mask layer, which also closes the
    // panels below; false switches off only this panel, so those below stay open.
    bool hidesMask = true;

    void OnESCClick() override { Hide(0); }
    void AfterHide() override {
        if (journal) journal->push_back("after " + node().name());
        if (hidesMask)
            ShareClass::zhepanlset(false);
        else
            node().setActive(false);
    }
};

// Stands for the home theme's level-complete panel.
class HoldingPanel final : public TestPanel {
  public:
    // While such a panel is open, a panel that closes is destroyed after a pause instead of on the
    // next frame.
    bool holdsClosedPanels() const override { return true; }
};

class DialogTest : public game_testing::GameTest {
  protected:
    DialogTest() {
        auto& templates = app.engine().templates();
        for (const char* name : {"First", "Second", "Third"})
            game::PreLoading::addTemplate(templates, name, [this](engine::Node& root) {
                // The builder sets the journal on every panel it makes, so panels opened later in
                // a test write to the same list.
                game::look::panelFrame(root, {800, 600}, "");
                root.addBehaviour<TestPanel>().journal = &journal;
            });
        game::PreLoading::addTemplate(templates, "finishpanl", [this](engine::Node& root) {
            root.addBehaviour<HoldingPanel>().journal = &journal;
        });
        game::PreLoading::addTemplate(templates, "Guide", [](engine::Node& root) {
            root.addBehaviour<TestPanel>();
            // The template starts inactive, so the test of opening without animation also shows
            // that Creat switches the panel on.
            root.setActive(false);
        });
        app.scenes().registerScene("Main", [](engine::Scene& s) {
            engine::Node& canvas = s.createNode("Canvas");
            game::look::maskLayer(canvas);
        });
        app.loadScene("Main");
        // Listening starts after the scene is loaded, so the list holds only what the tests
        // themselves cause.
        game::EventManager::StartListening("BlackMask", &mask, &Recorder::flag);
    }
    TestPanel& open(const std::string& name, float delay = 0, bool appaction = true) {
        // The result is dereferenced, so only registered names may be passed. The test of an
        // unknown name calls Creat directly, because that returns null.
        return static_cast<TestPanel&>(*Dialog::Creat(name, delay, appaction));
    }
    engine::Node& layer() { return *ShareClass::zhepanl(); }
    // Gives the children of the layer in sibling order. The mask should stand right before the
    // front panel, so that it covers the panels behind it.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const auto& c : layer().children()) names.push_back(c->name());
        return names;
    }
    std::vector<Dialog*> stack() {
        std::vector<Dialog*> out;
        for (const auto& d : Dialog::OpeningDialogStack) out.push_back(d.get());
        return out;
    }
    void pressBack() {
        // HandleBackKey returns false when no panel takes the key, and the journal notes that the
        // press would go to the screen itself.
        if (!Dialog::HandleBackKey()) journal.push_back("screen back");
    }

    std::vector<std::string> journal;
    Recorder mask;
};

TEST_F(DialogTest, TwoPanelsAndTheBackKey) {
    TestPanel& first = open("First");
    first.hidesMask = false;
    TestPanel& second = open("Second");
    second.hidesMask = false;
    EXPECT_EQ(order(), (std::vector<std::string>{"Theme_First", "Mask", "Theme_Second"}));
    EXPECT_EQ(stack(), (std::vector<Dialog*>{&first, &second}));
    EXPECT_EQ(Dialog::currentDialog(), &second);
    EXPECT_EQ(mask.heard, (std::vector<std::string>{"true", "true"}));

    pressBack();
    EXPECT_EQ(stack(), (std::vector<Dialog*>{&first}));
    // The shrink takes less than 0.4 seconds, after which AfterHide has run. The extra frame below
    // lets the closed panel leave the layer and the mask move behind the first one.
    app.step(0.4);
    EXPECT_EQ(journal, (std::vector<std::string>{"after Theme_Second"}));
    app.frame();
    EXPECT_EQ(order(), (std::vector<std::string>{"Mask", "Theme_First"}));
    EXPECT_TRUE(first.node().activeInHierarchy());

    pressBack();
    app.step(0.4);
    EXPECT_TRUE(stack().empty());
    pressBack();
    EXPECT_EQ(journal.back(), "screen back");
}

TEST_F(DialogTest, HidingTheMaskFromTheFrontPanelClosesBoth) {
    open("First");
    TestPanel& second = open("Second");
    // Second keeps hidesMask at true, so its AfterHide takes down the layer that holds both
    // panels. First goes with it, although its own Hide was not called.
    second.Hide(0);
    app.step(0.4);
    app.frame();
    EXPECT_FALSE(layer().activeSelf());
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(order(), (std::vector<std::string>{"Mask"}));
    EXPECT_EQ(mask.heard.back(), "false");
}

TEST_F(DialogTest, APanelWithoutAnimationShowsAtFullSizeAndStillRaisesTheMask) {
    TestPanel& guide = open("Guide", 0, false);
    EXPECT_TRUE(guide.node().activeSelf());
    EXPECT_FLOAT_EQ(guide.node().rect().localScale().x, 1);
    EXPECT_EQ(mask.heard, (std::vector<std::string>{"true"}));
    EXPECT_TRUE(layer().activeSelf());
}

TEST_F(DialogTest, PopInScalesThroughItsStepsAfterTheDelay) {
    TestPanel& panel = open("First", 0.5f);
    EXPECT_FLOAT_EQ(panel.node().rect().localScale().x, 0);
    app.step(0.45);
    EXPECT_FLOAT_EQ(panel.node().rect().localScale().x, 0);
    // This is 0.2 seconds after the delay ended. The scale overshoots to about 1.085 before it
    // settles at 1.
    app.step(0.25);
    EXPECT_NEAR(panel.node().rect().localScale().x, 1.085f, 0.01f);
    app.step(1);
    EXPECT_FLOAT_EQ(panel.node().rect().localScale().x, 1);
}

// The lift starts when the height less the banner falls below 1770, and equals (1 - free / 1770) *
// height. With 1920 and a banner of 200, 1720 units are free, which gives 50 / 1770 * 1920, about
// 54.24. A banner of 150 leaves exactly 1770 and no lift, and so does a banner on a tall canvas or
// one whose ads were removed.
TEST_F(DialogTest, APanelIsLiftedWhenTheBannerEatsIntoAShortCanvas) {
    struct Case {
        float height, banner;
        bool removed;
        float lift;
    };
    for (const Case c : {Case{1920, 150, false, 0}, Case{1920, 200, false, (1 - 1720.f / 1770) * 1920},
                         Case{1920, 400, true, 0}, Case{2400, 300, false, 0}, Case{0, 150, false, 0}})
        EXPECT_NEAR(Dialog::liftFor(c.height, c.banner, c.removed), c.lift, 0.01f)
            << c.height << " " << c.banner;

    game::GameMatch::canvasSize = {1080, 1920};
    game::CoreLinks::get().suggestBannerAdHeight = [] { return 200.f; };
    EXPECT_NEAR(open("First").node().rect().anchoredPosition().y, 54.24f, 0.01f);
    prefs().setInt("hsales", 1);
    EXPECT_FLOAT_EQ(open("Second").node().rect().anchoredPosition().y, 0);
}

TEST_F(DialogTest, HideWithADelayLeavesTheStackAtOnceAndShrinksLater) {
    TestPanel& first = open("First");
    first.hidesMask = false;
    TestPanel& second = open("Second");
    // The pop-in has to finish first, or the scale of 1 expected during the delay would not hold.
    app.step(1);
    second.Hide(0.5f);
    EXPECT_EQ(stack(), (std::vector<Dialog*>{&first}));
    app.step(0.4);
    EXPECT_FLOAT_EQ(second.node().rect().localScale().x, 1);
    pressBack();  // reaches the panel below
    EXPECT_TRUE(stack().empty());
    engine::Ref<engine::Node> shrinking(second.node());
    // Now 0.6 seconds have passed since Hide(0.5f), so the shrink has begun but not ended and the
    // node must still exist.
    app.step(0.2);
    ASSERT_TRUE(shrinking);
    EXPECT_LT(shrinking->rect().localScale().x, 1);
    app.step(0.5);
    EXPECT_FALSE(shrinking);
}

TEST_F(DialogTest, HideTakesThePanelItselfOffTheStackWhereverItStands) {
    TestPanel& first = open("First");
    TestPanel& second = open("Second");
    first.hidesMask = false;
    // First lies below Second, so removing whatever is on top would drop the wrong panel. Hide has
    // to look for its own entry.
    first.Hide(0);
    EXPECT_EQ(stack(), (std::vector<Dialog*>{&second}));
    EXPECT_EQ(Dialog::currentDialog(), &second);
    app.step(0.4);
    app.frame();
    // The closed panel is gone and the mask still stands behind the open one.
    EXPECT_EQ(order(), (std::vector<std::string>{"Mask", "Theme_Second"}));
    second.Hide(0);
    EXPECT_TRUE(stack().empty());
    second.Hide(0);  // on an empty stack
    EXPECT_TRUE(stack().empty());
}

TEST_F(DialogTest, APanelClosedUnderTheHomeLevelCompletePanelIsDestroyedLate) {
    TestPanel& panel = open("First");
    engine::Ref<engine::Node> closed(panel.node());
    open("finishpanl");
    // Switching the panel off without Hide still takes it off the stack at once, leaving only
    // finishpanl. The node itself outlives 1.1 seconds and is gone by 1.4.
    panel.node().setActive(false);
    EXPECT_EQ(stack().size(), 1u);
    app.step(1.1);
    EXPECT_TRUE(closed);
    app.step(0.3);
    EXPECT_FALSE(closed);
}

TEST_F(DialogTest, AnEmptyStackHasNoCurrentDialog) {
    EXPECT_EQ(Dialog::currentDialog(), nullptr);
    EXPECT_FALSE(Dialog::ExitOpenDialog());
    open("First").node().setActive(false);  // gone without Hide: never left on the stack
    EXPECT_EQ(Dialog::currentDialog(), nullptr);
}

TEST_F(DialogTest, AnUnknownTemplateOpensNothing) {
    testing_support::LogCapture log;
    EXPECT_EQ(Dialog::Creat("Nope", 0, true), nullptr);
    EXPECT_TRUE(stack().empty());
    // The template is looked up before anything is shown: a failed opening must not raise the
    // mask, which no panel could take down again.
    EXPECT_TRUE(mask.heard.empty());
    EXPECT_EQ(log.count("no panel template \"Nope\""), 1u);
}

TEST_F(DialogTest, TheBackKeyIsSwallowedWhileAnAdCoversTheScreen) {
    open("First");
    bool covering = true;
    game::CoreLinks::get().isAdCovering = [&] { return covering; };
    // The press must not close the panel while the ad covers it. The same press works as soon as
    // the link reports false.
    pressBack();
    EXPECT_EQ(stack().size(), 1u);
    covering = false;
    pressBack();
    EXPECT_TRUE(stack().empty());
}

}  // namespace
