// The auto-hiding scrollbar: gone when there is nothing to scroll, shown while the value moves,
// faded once it rests.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/widgets/myScrollbar.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

class myScrollbarTest : public game_testing::WidgetTest {
  protected:
    game::myScrollbar& bar(float size) {
        engine::Node& n = box("bar", {500, 0}, {20, 800});
        auto& scrollbar = n.addBehaviour<engine::Scrollbar>();
        scrollbar.setSize(size);
        auto& group = n.addBehaviour<engine::CanvasGroup>();
        auto& hide = n.addBehaviour<game::myScrollbar>();
        hide.scrbar = engine::Ref<engine::Scrollbar>(&scrollbar);
        hide.Grop = engine::Ref<engine::CanvasGroup>(&group);
        return hide;
    }
};

TEST_F(myScrollbarTest, NothingToScrollRemovesTheScrollbar) {
    engine::Ref<game::myScrollbar> hide(&bar(1));
    app.step(0.3);
    EXPECT_TRUE(hide);
    EXPECT_FLOAT_EQ(hide->Grop->alpha(), 0);
    app.step(0.15);
    EXPECT_FALSE(hide);
}

TEST_F(myScrollbarTest, ItShowsWhileTheListMovesAndFadesWhenItRests) {
    game::myScrollbar& hide = bar(0.3f);
    engine::CanvasGroup& group = *hide.Grop;
    app.frame();
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    float value = 0;
    for (int i = 0; i < 8; ++i) {  // 1.2 s of steady scrolling
        value += 0.05f;
        hide.scrbar->setValue(value);
        EXPECT_FLOAT_EQ(group.alpha(), 1);
        app.step(0.15);
    }
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    app.step(0.9);  // rests: the next checks see no movement and fade it in 0.3 s
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    hide.scrbar->setValue(0.9f);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
}

}  // namespace
