// The pointer relay, the shine button and the pressed look of touch-area buttons.
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "game/core/widgets/Buttonclick.h"
#include "game/core/widgets/buttonevent.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::buttonevent;
using game_testing::WidgetTest;

// Presses nodes with a simulated pointer and checks what reacts: the relay's lists, a plain button
// on the same node, a shine, and a pair of normal and pressed looks. Pointer down and up are sent
// apart where the state in between matters, and as one tap where only the order counts. Nodes get
// a frame after they are built and before the first press.
class ButtonEventTest : public WidgetTest {};

TEST_F(ButtonEventTest, TheListsHearTheFingerAndTheButtonBesideStillClicks) {
    engine::Node& n = box("btn");
    auto& relay = n.addBehaviour<game::btnOnclick>();
    auto& button = n.addBehaviour<engine::Button>();
    std::vector<std::string> heard;
    relay.onPointerDownEvent.connect([&] { heard.push_back("down"); });
    relay.onPointerUpEvent.connect([&] { heard.push_back("up"); });
    relay.onPointerClickEvent.connect([&] { heard.push_back("click"); });
    int clicks = 0;
    button.onClick.connect([&] { ++clicks; });
    app.frame();
    app.tap(n);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(clicks, 1);

    // Empties the relay's three lists only; the button keeps its own listeners, so its count goes
    // on to 2.
    relay.ClearEvent();
    heard.clear();
    app.tap(n);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonEventTest, TheShineHidesWhileHeldAndComesBackOnlyOnAnInteractableButton) {
    engine::Node& n = box("btn");
    auto& shine = n.addBehaviour<game::Saoguangbtn>();
    auto& button = n.addBehaviour<engine::Button>();
    engine::Node& glint = box("shine", {}, {50, 50}, &n);
    // The glint lies over the middle of the button. With its raycast target off it is not hit
    // itself, and the press goes to the button.
    glint.component<engine::Image>()->setRaycastTarget(false);
    shine.shaoguang = engine::Ref<engine::Node>(&glint);
    app.frame();
    app.pointerDown(n);
    EXPECT_FALSE(glint.activeSelf());
    app.pointerUp(n);
    EXPECT_TRUE(glint.activeSelf());
    // The glint is showing at this point, so finding it hidden at the end means that the press hid
    // it and the release did not bring it back.
    button.setInteractable(false);
    app.pointerDown(n);
    app.pointerUp(n);
    EXPECT_FALSE(glint.activeSelf());
}

// Sets up a button with a hidden pressed look and a visible normal one, linked to the component
// before its first frame.
class ButtonclickTest : public WidgetTest {
  protected:
    ButtonclickTest() {
        target = &box("btn");
        press = &target->addBehaviour<game::Buttonclick>();
        ying = &box("ying", {}, {10, 10}, target);
        normal = &box("normal", {}, {10, 10}, target);
        ying->setActive(false);
        press->ying = engine::Ref<engine::Node>(ying);
        press->normal = engine::Ref<engine::Node>(normal);
        app.frame();
    }
    // Returns whether the pressed look replaced the normal one while the finger was down. It also
    // checks on each call that the release restores the normal look, so a blocked press must leave
    // no trace either.
    bool pressedLook() {
        app.pointerDown(*target);
        const bool shown = ying->activeSelf() && !normal->activeSelf();
        app.pointerUp(*target);
        EXPECT_FALSE(ying->activeSelf());
        EXPECT_TRUE(normal->activeSelf());
        return shown;
    }
    engine::Node* target = nullptr;
    engine::Node *ying = nullptr, *normal = nullptr;
    game::Buttonclick* press = nullptr;
};

TEST_F(ButtonclickTest, ThePressedLookShowsUnlessTheMaskOrTheBonusPanelIsInTheWay) {
    EXPECT_TRUE(pressedLook());
    game::ShareClass::Epanlf = true;
    EXPECT_FALSE(pressedLook());
    press->e = true;
    EXPECT_TRUE(pressedLook());
    // Cleared before the mask goes on, so the mask alone is left to block the look.
    game::ShareClass::Epanlf = false;
    mask->setActive(true);
    target->setAsLastSibling();  // the button sits above the mask, as guides lift them
    EXPECT_FALSE(pressedLook());
    press->z = false;
    EXPECT_TRUE(pressedLook());
}

TEST_F(ButtonclickTest, ASwitchedOffButtonShowsNoPressedLook) {
    auto& button = target->addBehaviour<engine::Button>();
    app.frame();
    app.frame();
    // The button was added after the fixture's frame, so the link is made here by hand.
    press->btn = engine::Ref<engine::Button>(&button);
    button.setInteractable(false);
    EXPECT_FALSE(pressedLook());
    // Switching it on again brings the look back, so the state is read at each press and not kept
    // from an earlier one.
    button.setInteractable(true);
    EXPECT_TRUE(pressedLook());
}

}  // namespace
