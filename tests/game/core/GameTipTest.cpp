// The toast: its box for short and long texts, the event that drives it, and its fade.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/dialogs/GameTip.h"
#include "game/core/runtime/EventManager.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::GameTip;

// Up to 800 wide, the box is the text plus 150 across and 60 down: 800 becomes 950 x 120. From 801
// on the width is fixed at 900 and the text is measured again at that width: 120 + 60 = 180.
TEST(GameTipBox, ShortTextsGetPaddingAndLongOnesWrapAtNineHundred) {
    std::vector<float> askedAt;
    // Notes each width it is asked for, so the test can also check that the height is measured
    // once per box and at the right width.
    auto heightAt = [&](float w) {
        askedAt.push_back(w);
        return w > 850 ? 120.f : 60.f;
    };
    EXPECT_EQ(GameTip::boxFor(800, heightAt), (engine::Vec2{950, 120}));
    EXPECT_EQ(GameTip::boxFor(801, heightAt), (engine::Vec2{900, 180}));
    EXPECT_EQ(GameTip::boxFor(120, heightAt), (engine::Vec2{270, 120}));
    EXPECT_EQ(askedAt, (std::vector<float>{800, 900, 120}));
}

class GameTipTest : public game_testing::WidgetTest {
  protected:
    GameTipTest() {
        tip = &GameTip::build(*canvas);
        app.frame();
    }
    GameTip* tip = nullptr;
};

TEST_F(GameTipTest, TheEventShowsTheLocalisedTextWhichFadesAwayInTwoSeconds) {
    game::EventManager::TriggerEvent("GameTip", "Bonus Word!");
    engine::Node& shown = *tip->rt;
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_EQ(tip->text->text(), "Bonus Word!");
    const float w = tip->text->preferredWidth();
    // The padding formula below holds only for a short text, so stop here if the font makes it
    // longer.
    ASSERT_LT(w, 800);
    EXPECT_FLOAT_EQ(shown.rect().size().x, w + 150);
    EXPECT_FLOAT_EQ(shown.rect().size().y, tip->text->preferredHeightAt(w) + 60);
    app.step(1);
    // Halfway through the two seconds an in-cubic fade has lost 0.5³ = 0.125, leaving about 0.875;
    // a linear one would stand at 0.5.
    EXPECT_GT(tip->cg->alpha(), 0.5f);  // an in-cubic fade stays bright at first
    app.step(1.05);
    EXPECT_FALSE(shown.activeSelf());

    tip->ShowAuto("Store is Unavailable. Please Try Again!");
    tip->KeepTip();
    // Longer than the whole fade: after KeepTip the toast must stay until HideTip is called.
    app.step(3);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FLOAT_EQ(tip->cg->alpha(), 1);
    tip->HideTip();
    EXPECT_FALSE(shown.activeSelf());
}

TEST_F(GameTipTest, ALongTextTakesTheWideBoxAndWraps) {
    const std::string key = "ContactContent";
    // Large enough to push the text past the 800 limit, which the assertion below confirms.
    tip->text->setFontSize(120);
    tip->Auto(key);
    const float w = tip->text->preferredWidth();
    ASSERT_GT(w, 800);
    EXPECT_FLOAT_EQ(tip->rt->rect().size().x, 900);
    // At twice its preferred width the text needs no wrapping, so a greater height at 900 shows
    // that it does wrap there.
    EXPECT_GT(tip->text->preferredHeightAt(900), tip->text->preferredHeightAt(w * 2));
    EXPECT_FLOAT_EQ(tip->rt->rect().size().y, tip->text->preferredHeightAt(900) + 60);
}

}  // namespace
