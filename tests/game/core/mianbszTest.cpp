// The strip background: the strip counts for a panel height, and the strips placed by `sc`.
#include <gtest/gtest.h>

#include "game/core/startup/PreLoading.h"
#include "game/core/dialogs/mianbsz.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::mianbsz;

TEST(mianbszStrips, HeightsGrowInTwoHundredAndSeventyUnitStrips) {
    struct Case {
        int h, big, small, height;
    };
    // The base is 750 high, a big strip adds 200 and a small one 70. For 1400 the excess is 650:
    // three big strips leave 50, and one small strip covers that, giving 750 + 600 + 70 = 1420. A
    // small strip is added only once more than 35 units are left over, so 785 stays at 750 while
    // 786 becomes 820. Heights under the base are raised to 750.
    const Case cases[] = {
        {600, 0, 0, 750},   {784, 0, 0, 750},   {785, 0, 0, 750},   {786, 0, 1, 820},   {820, 0, 1, 820},
        {855, 0, 1, 820},   {856, 0, 2, 890},   {949, 0, 3, 960},   {950, 1, 0, 950},   {1020, 1, 1, 1020},
        {1055, 1, 1, 1020}, {1056, 1, 2, 1090}, {1400, 3, 1, 1420}, {1600, 4, 1, 1620},
    };
    for (const Case& c : cases) {
        const mianbsz::Strips s = mianbsz::stripsFor(c.h);
        EXPECT_EQ(s.big, c.big) << c.h;
        EXPECT_EQ(s.small, c.small) << c.h;
        EXPECT_EQ(s.height, c.height) << c.h;
    }
}

class mianbszTest : public game_testing::WidgetTest {
  protected:
    mianbszTest() {
        // The templates are registered before any test calls sc(), which makes the background and
        // strips.
        mianbsz::registerTemplates(app.engine().templates());
        panel = &canvas->addChild("panel");
        panel->rect().place({0.5f, 0.5f}, {}, {960, 1020});
        fitter = &panel->addBehaviour<mianbsz>();
        app.frame();
    }
    std::vector<float> stripYs(const char* kind) {
        std::vector<float> ys;
        for (auto& s : fitter->garr)
            if (s && s->name().find(kind) != std::string::npos) ys.push_back(s->rect().anchoredPosition().y);
        return ys;
    }
    engine::Node* panel = nullptr;
    mianbsz* fitter = nullptr;
};

TEST_F(mianbszTest, StripsHangBelowTheBaseAndARefitReplacesThem) {
    fitter->sc();
    ASSERT_TRUE(fitter->ban);
    EXPECT_EQ(&panel->child(0), fitter->ban.get());
    EXPECT_EQ(fitter->ban->rect().anchoredPosition(), (engine::Vec2{0, 0}));
    ASSERT_EQ(fitter->garr.size(), 2u);  // one big, one small
    EXPECT_EQ(fitter->garr[0]->rect().anchoredPosition().y, -430);
    // The second strip sits 200 lower than the first, which is the height of the big strip above
    // it.
    EXPECT_EQ(fitter->garr[1]->rect().anchoredPosition().y, -630);
    EXPECT_EQ(fitter->garr[1]->rect().sizeDelta().y, 70);
    EXPECT_EQ(&fitter->ban->child(0), fitter->garr[1].get());  // each new strip goes first
    EXPECT_EQ(panel->rect().size(), (engine::Vec2{960, 1020}));
    EXPECT_EQ(fitter->ban->rect().size().y, 1020);

    panel->rect().setSize({960, 1400.9f});  // whole units count
    fitter->sc();
    app.frame();
    ASSERT_EQ(fitter->garr.size(), 4u);
    // The height of 1400 gives three big strips and a small one. Each starts 200 below the one
    // before, because only big strips come ahead of it.
    const float expected[] = {-430, -630, -830, -1030};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fitter->garr[i]->rect().anchoredPosition().y, expected[i]);
    EXPECT_EQ(fitter->ban->childCount(), 4u);  // the earlier strips are gone
    EXPECT_EQ(panel->rect().size().y, 1420);

    // 700 is below the base height, so no strip is needed: the list empties and the panel itself
    // grows to 750.
    panel->rect().setSize({960, 700});
    fitter->sc();
    app.frame();
    EXPECT_TRUE(fitter->garr.empty());
    EXPECT_EQ(panel->rect().size().y, 750);
    // The panel's only child after three calls of sc() is the background, so a refit reuses it and
    // replaces just the strips.
    EXPECT_EQ(panel->childCount(), 1u);  // one background, made once
}

}  // namespace
