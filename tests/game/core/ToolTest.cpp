// The screens' helpers: the jelly loop, lifting above the mask, the shuffle, and the shake.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "game/core/widgets/QuavelAction.h"
#include "game/core/widgets/Tool.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::Tool;

// Drives the helpers through simulated time on the fixture's canvas and reads back scale, position
// and components. The scene tests each build a box of their own, call a helper and step the app,
// so the animation checks depend on the sum of the steps taken so far. The shuffle needs no scene
// and runs as a plain test.
class ToolTest : public game_testing::WidgetTest {};

// Steps add up: the checks fall at 0.1, 0.35, 0.85 and 1.95 s. The last is 0.125 s into the second
// pass, close to the 1.05 seen at 0.1 s of the first, so x must be above 1.
TEST_F(ToolTest, TheJellyLoopsForeverAndANewOneStopsTheOld) {
    engine::Node& lock = box("lock");
    engine::SequenceHandle jelly = Tool::Jelly(lock);
    app.step(0.1);
    EXPECT_NEAR(lock.rect().localScale().x, 1.05f, 0.005f);
    EXPECT_NEAR(lock.rect().localScale().y, 0.95f, 0.005f);
    app.step(0.25);
    EXPECT_NEAR(lock.rect().localScale().x, 0.95f, 0.005f);
    app.step(0.5);  // 0.85 s: the squash is over, the pause runs
    EXPECT_FLOAT_EQ(lock.rect().localScale().x, 1);
    app.step(1.1);  // 1.95 s: the second pass began at 1.825 s
    EXPECT_GT(lock.rect().localScale().x, 1.0f);
    // Handing over the old handle stops that loop, so a single loop drives the scale.
    engine::SequenceHandle next = Tool::Jelly(lock, jelly);
    EXPECT_FALSE(jelly.isActive());
    EXPECT_TRUE(next.isActive());
}

TEST_F(ToolTest, HighlightLiftsAboveTheMaskAndTheTouchVariantKeepsTouches) {
    engine::Node& key = box("key");
    Tool::Highlight(key, 8);
    auto* own = key.component<engine::Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->overrideSorting());
    EXPECT_EQ(own->sortingOrder(), 8);
    EXPECT_EQ(key.component<engine::GraphicRaycaster>(), nullptr);
    Tool::CancelHighlight(key);
    // The removal is checked a frame after the cancel, not at once.
    app.frame();
    EXPECT_EQ(key.component<engine::Canvas>(), nullptr);

    Tool::HighlightGR(key, 100);
    EXPECT_EQ(key.component<engine::Canvas>()->sortingOrder(), 100);
    EXPECT_NE(key.component<engine::GraphicRaycaster>(), nullptr);
    Tool::CancelHighlightGR(key);
    app.frame();
    EXPECT_EQ(key.component<engine::Canvas>(), nullptr);
    EXPECT_EQ(key.component<engine::GraphicRaycaster>(), nullptr);
}

TEST(ToolDisorganize, ShufflesInPlaceKeepingEveryElement) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[static_cast<std::size_t>(i)] = i;
    // A fixed seed keeps the is_sorted check below repeatable; a free draw could, rarely, leave
    // the list in order.
    engine::Random random(7);
    Tool::Disorganize(list, random);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(std::is_sorted(list.begin(), list.end()));
    std::vector<std::string> none;
    Tool::Disorganize(none);
    EXPECT_TRUE(none.empty());
    // Same seed, same order: the draw is the list's own, one uniform index per element.
    std::vector<int> again(20);
    for (int i = 0; i < 20; ++i) again[static_cast<std::size_t>(i)] = i;
    engine::Random same(7);
    Tool::Disorganize(again, same);
    EXPECT_EQ(again, list);
}

TEST_F(ToolTest, TheShakeSwingsTenUnitsEachWayTwiceAndEndsWhereItBegan) {
    engine::Node& cell = box("cell", {30, 0});
    // One pass goes 30 to 20 to 40 and the second retraces it, 40 to 20 to 30, at 0.1 s a leg. It
    // is done at 0.4 s, so the exact check at 0.45 s finds the cell at rest.
    game::QuavelAction::shake(cell);
    app.step(0.1);
    EXPECT_NEAR(cell.rect().localPosition().x, 20, 0.5f);
    app.step(0.1);
    EXPECT_NEAR(cell.rect().localPosition().x, 40, 0.5f);
    app.step(0.1);  // the second pass runs backwards
    EXPECT_NEAR(cell.rect().localPosition().x, 20, 0.5f);
    app.step(0.15);
    EXPECT_FLOAT_EQ(cell.rect().localPosition().x, 30);
}

}  // namespace
