// The entrance, idle, glow, guide-ring and shine animations, checked at the times their numbers set.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/widgets/GuideFinger.h"
#include "game/core/dialogs/WindowsAnim.h"
#include "game/core/widgets/donghua.h"
#include "game/core/widgets/maxsudongh.h"
#include "game/core/widgets/saoguang.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

// Steps each animation to chosen moments and compares scale, rotation, alpha or position with the
// values its timing gives. Nodes are made under inactive holders, their behaviours get their
// fields, and wake() then starts them together, so time zero is the wake call. Checks are timed by
// the sum of the steps since then. Several tests also switch a node off and on again, to show that
// an animation stops with its node and starts afresh.
class AnimationTest : public game_testing::WidgetTest {
  protected:
    // A node built while its parent is inactive, so fields are set before it wakes.
    engine::Node& held(const char* name) {
        engine::Node& parent = canvas->addChild(std::string(name) + "Holder");
        parent.setActive(false);
        // wake() goes through this list, so a test may hold several nodes and start them at the
        // same moment.
        holders.push_back(&parent);
        // The node itself is active; only its holder keeps it asleep.
        return box(name, {}, {100, 100}, &parent);
    }
    // Call it once the fields are set. Behaviours start inside this call, so the opening pose can
    // be read right after it, before a frame has run.
    void wake() {
        for (engine::Node* h : holders) h->setActive(true);
    }
    std::vector<engine::Node*> holders;
};

TEST_F(AnimationTest, APanelsTitleUnfoldsItsItemsBounceInTurnAndNotesWobble) {
    engine::Node& panel = held("panel");
    engine::Node& title = box("title", {}, {100, 100}, &panel);
    engine::Node& content = box("content", {}, {100, 100}, &panel);
    engine::Node& item0 = box("item0", {}, {100, 100}, &panel);
    engine::Node& item1 = box("item1", {}, {100, 100}, &panel);
    engine::Node& note = box("note", {}, {100, 100}, &panel);
    // A scale other than 1 shows that the bounce multiplies the item's own scale: 2 times 1.05
    // peaks at 2.1, and the item ends at 2 again.
    item1.rect().setLocalScale(2.f);
    auto& anim = panel.addBehaviour<game::WindowsAnim>();
    anim.title = engine::Ref<engine::Node>(&title);
    anim.titleContent = engine::Ref<engine::Node>(&content);
    anim.animObj = {engine::Ref<engine::Node>(&item0), engine::Ref<engine::Node>(&item1)};
    anim.MusicObj = {engine::Ref<engine::Node>(&note)};
    wake();
    // The opening pose is set on waking: the title is flat in height and the content flat in
    // width, so neither flashes at full size before its turn.
    EXPECT_EQ(title.rect().localScale(), (engine::Vec3{1, 0, 1}));
    EXPECT_EQ(content.rect().localScale(), (engine::Vec3{0, 1, 1}));
    // The peaks are gathered frame by frame, because the bounces come in turn and no single moment
    // shows them both at the top.
    float peak0 = 0, peak1 = 0, noteTop = 0;
    for (int i = 0; i < 21; ++i) {
        app.frame();
        if (i == 10) {
            EXPECT_NEAR(title.rect().localScale().y, 0, 0.05);  // still waiting for its 0.2 s
        }
        peak0 = std::max(peak0, item0.rect().localScale().x);
        peak1 = std::max(peak1, item1.rect().localScale().x);
        noteTop = std::max(noteTop, note.rect().localRotation());
    }
    EXPECT_NEAR(peak0, 1.05f, 0.002f);
    EXPECT_NEAR(peak1, 2 * 1.05f, 0.004f);  // from its own scale
    EXPECT_NEAR(noteTop, 10, 0.2f);
    // Long enough for everything to finish; the exact checks that follow need the end values
    // themselves, not ones close to them.
    app.step(0.5);
    EXPECT_FLOAT_EQ(title.rect().localScale().y, 1);
    EXPECT_FLOAT_EQ(content.rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(item0.rect().localScale().x, 1);
    EXPECT_FLOAT_EQ(item1.rect().localScale().x, 2);  // back to its own scale
    EXPECT_FLOAT_EQ(note.rect().localRotation(), 0);
}

TEST_F(AnimationTest, IdleLoopsSpinBlinkAndBreatheAndPauseWhenDisabled) {
    engine::Node& spin = held("spin");
    engine::Node& blink = held("blink");
    engine::Node& breathe = held("breathe");
    // A zerotype of -1 turns the spin backwards; the type is left at its default, which is the
    // spin.
    spin.addBehaviour<game::donghua>().zerotype = -1;
    blink.addBehaviour<game::donghua>().Type = 1;
    breathe.addBehaviour<game::donghua>().Type = 2;
    wake();
    EXPECT_FLOAT_EQ(breathe.rect().localScale().y, 0.99f);
    // The spin does 36 degrees a second, so 2.5 s gives -90. The tolerance of 1.5 degrees is worth
    // about 0.04 s of turning.
    app.step(2.5);
    EXPECT_NEAR(spin.rect().localRotation(), -90, 1.5);                   // a quarter turn backwards in 2.5 s
    EXPECT_NEAR(blink.component<engine::Image>()->alpha(), 0.5f, 0.02f);  // back up, half way
    app.step(5.5);
    // At 8 s the angle is 8 times -36, or -288. fmod keeps the sign, so the result stays -288 and
    // does not become 72.
    EXPECT_NEAR(std::fmod(spin.rect().localRotation(), 360.f), -288, 1.5);
    EXPECT_LE(breathe.rect().localScale().y, 1.01f + 1e-4);

    spin.setActive(false);
    const float stopped = spin.rect().localRotation();
    app.step(1);
    EXPECT_FLOAT_EQ(spin.rect().localRotation(), stopped);
    // Starting over means 0.1 s gives -3.6 degrees, far from the angle it stopped at.
    spin.setActive(true);  // restarts from the beginning
    app.step(0.1);
    EXPECT_NEAR(spin.rect().localRotation(), -3.6f, 0.8f);
}

TEST_F(AnimationTest, TheSquashRunsOnceInThreeTenths) {
    engine::Node& n = held("squash");
    auto& idle = n.addBehaviour<game::donghua>();
    idle.Type = 99;  // no loop of its own
    wake();
    idle.suDongh();
    app.step(0.1);
    EXPECT_NEAR(n.rect().localScale().y, 1.05f, 0.01f);
    // Now 0.35 s in, past the 0.3 s the squash takes, so the scale is exactly 1 and no loop moves
    // it again.
    app.step(0.25);
    EXPECT_FLOAT_EQ(n.rect().localScale().y, 1);
}

// The checks fall at 1, 2, 7.5 and 12 s of a 10 s pass. 12 s is 2 s into the second pass, so
// images 0 and 1 must read as they did at 1 and 2 s, and image 2 must be dark again.
TEST_F(AnimationTest, TheGlowPassesOverThreeImagesAndRepeats) {
    engine::Node& glow = held("glow");
    std::array<engine::Image*, 3> images{};
    auto& loop = glow.addBehaviour<game::maxsudongh>();
    for (int i = 0; i < 3; ++i) {
        engine::Node& n = box(("im" + std::to_string(i)).c_str(), {}, {10, 10}, &glow);
        images[i] = n.component<engine::Image>();
        // The images start dark, so any alpha seen later was put there by the loop.
        images[i]->setAlpha(0);
        loop.imarr[i] = engine::Ref<engine::Graphic>(images[i]);
    }
    wake();
    app.step(1);
    EXPECT_NEAR(images[0]->alpha(), 1, 0.02f);
    app.step(1);
    EXPECT_NEAR(images[1]->alpha(), 0.75f, 0.02f);
    app.step(5.5);  // 7.5 s: image 2 has faded in
    EXPECT_NEAR(images[2]->alpha(), 1, 0.02f);
    app.step(4.5);  // one pass is 10 s: at 12 s the second pass has faded 0 and 1 in again
    EXPECT_NEAR(images[0]->alpha(), 1, 0.02f);
    EXPECT_NEAR(images[1]->alpha(), 0.75f, 0.02f);
    EXPECT_NEAR(images[2]->alpha(), 0, 0.02f);
    // Blanked by hand, so the alpha of 1 a second later has to come from a fade after the restart.
    for (engine::Image* image : images) image->setAlpha(0);
    glow.setActive(false);
    glow.setActive(true);  // a new loop, not a second one
    app.step(1);
    EXPECT_NEAR(images[0]->alpha(), 1, 0.02f);
}

TEST_F(AnimationTest, GuideRingsGrowAndFadeTheLaterOnesHalfASecondBehind) {
    engine::Node& hand = held("hand");
    auto& finger = hand.addBehaviour<game::GuideFinger>();
    std::array<engine::Node*, 3> rings{};
    for (int i = 0; i < 3; ++i) {
        rings[i] = &box(("ring" + std::to_string(i)).c_str(), {}, {50, 50}, &hand);
        finger.Loops[i] = engine::Ref<engine::Graphic>(rings[i]->component<engine::Image>());
    }
    wake();
    // The first ring has had 0.75 s and grown from 1 to 2. The others start 0.5 s later and have
    // had 0.25 s, a third of that: 1 + 0.25 / 0.75 is 1.33.
    app.step(0.75);
    EXPECT_NEAR(rings[0]->rect().localScale().x, 2, 0.05f);
    EXPECT_NEAR(rings[1]->rect().localScale().x, 1.33f, 0.05f);
    EXPECT_NEAR(rings[2]->rect().localScale().x, 1.33f, 0.05f);
    hand.setActive(false);
    app.step(0.5);
    EXPECT_NEAR(rings[0]->rect().localScale().x, 2, 0.05f);  // stopped
    hand.setActive(true);
    // Read with no frame in between: switching the hand on resets scale and alpha by itself, so
    // the rings don't show the old size first.
    EXPECT_FLOAT_EQ(rings[0]->rect().localScale().x, 1);  // from the resting look again
    EXPECT_FLOAT_EQ(rings[0]->component<engine::Image>()->alpha(), 1);
}

TEST_F(AnimationTest, TheShineSweepsSnapsBackRestsAndRepeats) {
    engine::Node& button = held("button");
    engine::Node& shine = box("shine", {}, {20, 100}, &button);
    shine.component<engine::Image>()->setAlpha(0);
    auto& sweep = button.addBehaviour<game::saoguang>();
    sweep.guan = engine::Ref<engine::Node>(&shine);
    sweep.Startposition = {-200, 0, 0};
    sweep.endposition = {200, 0, 0};
    // One sweep of 1 s and a rest of 0.5 s make a cycle of 1.5 s. So 0.5 s is mid-sweep, 1.2 s is
    // in the rest, and 2 s is 0.5 s into the second sweep.
    sweep.finishtime = 1;
    sweep.delay = 0.5f;
    sweep.Alpha = true;
    wake();
    EXPECT_FLOAT_EQ(shine.rect().localPosition().x, -200);
    app.step(0.5);
    EXPECT_GT(shine.rect().localPosition().x, 0);
    // With Alpha on, the shine is fully visible half way and gone by the time it rests at the
    // start.
    EXPECT_NEAR(shine.component<engine::Image>()->alpha(), 1, 0.05f);
    app.step(0.7);  // at 1.2 s: back at the start, resting
    EXPECT_FLOAT_EQ(shine.rect().localPosition().x, -200);
    EXPECT_NEAR(shine.component<engine::Image>()->alpha(), 0, 0.02f);
    app.step(0.8);  // at 2 s: half way through the second sweep
    EXPECT_GT(shine.rect().localPosition().x, 0);
    button.setActive(false);
    const float x = shine.rect().localPosition().x;
    // A full half second with the button off must not move the shine, though it was stopped in
    // mid-sweep.
    app.step(0.5);
    EXPECT_FLOAT_EQ(shine.rect().localPosition().x, x);
}

}  // namespace
