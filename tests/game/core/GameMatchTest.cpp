// Canvas fitting of the start-up, ordinary and level canvases, and the level screen's split.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/startup/CanvasMatch.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/SplashMatch.h"
#include "game/core/widgets/Generalfunction.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Vec2;
using game::CanvasMatch;
using game::GameMatch;
using game::SplashMatch;

// The ratio is width over height, with limits at 0.5 and 9:16. Up to and including 0.5 the weights
// are 1 and 0.25; between the limits both are 1; from 0.5625 upwards they are 0 and 1. The 1001 x
// 2000 screen, at 0.5005, lies just past the first limit.
TEST(CanvasWeights, FollowTheScreenRatio) {
    struct Case {
        Vec2 screen;
        // The weights expected from SplashMatch and from CanvasMatch for the same screen.
        float splash, other;
    };
    const Case cases[] = {
        {{1080, 2400}, 1, 0.25f},  // 0.45
        {{1536, 2048}, 0, 1},      // 0.75
        {{1080, 1920}, 0, 1},      // 0.5625 is not narrower than 9:16
        {{1000, 2000}, 1, 0.25f},  // 0.5 still counts as very tall
        {{1001, 2000}, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplashMatch::weightFor(c.screen), c.splash) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(CanvasMatch::weightFor(c.screen), c.other) << c.screen.x << "x" << c.screen.y;
    }
}

class GameMatchTest : public ::testing::Test {
  protected:
    // A level scene on a screen of `screen` pixels; returns its fitter after its start step.
    GameMatch& open(Vec2 screen) {
        // Set before the scene is loaded, because the fitter reads the screen in its start step.
        app.engine().setScreenSize(screen);
        app.scenes().registerScene("Game2", [this](engine::Scene& scene) {
            engine::Node& canvas = scene.createNode("Canvas");
            canvas.addBehaviour<engine::Canvas>();
            canvas.addBehaviour<engine::CanvasScaler>();
            engine::Node& values = canvas.addChild("valueParent");
            // The height of 500 is only a start value that the fitter replaces. The widths differ,
            // 1000 here and 900 for the keys, so a test can see that each panel keeps its own.
            values.rect().setSizeDelta({1000, 500});
            engine::Node& keys = canvas.addChild("keyParent");
            keys.rect().setSizeDelta({900, 500});
            auto& fit = canvas.addBehaviour<GameMatch>();
            // Both panels are linked while the scene is being built, before the frame that runs
            // the start step and needs them.
            fit.valueParent = engine::Ref<engine::Node>(values);
            fit.keyParent = engine::Ref<engine::Node>(keys);
            match = engine::Ref<GameMatch>(fit);
        });
        app.loadScene("Game2");
        app.frame();
        return *match;
    }
    engine::Node& child(const char* name) { return *app.scenes().activeScene()->find("Canvas")->find(name); }

    testing_support::TestApp app;
    engine::Ref<GameMatch> match;
};

// The upper part gets 1100 units less the 150 of the banner, which is 950. The keys get the rest
// of the 1920: 970.
TEST_F(GameMatchTest, SplitsTheStartCanvasAboveTheBanner) {
    game::CoreLinks::get().suggestBannerAdHeight = [] { return 150.f; };
    // Stands for the size measured at start-up, so it has to be there before open() runs the
    // fitter.
    GameMatch::canvasSize = {1080, 1920};
    GameMatch& fit = open({1080, 1920});
    EXPECT_FLOAT_EQ(GameMatch::hv, 950);
    EXPECT_EQ(child("valueParent").rect().size(), (Vec2{1000, 950}));
    EXPECT_EQ(child("keyParent").rect().size(), (Vec2{900, 970}));
    // The board geometry keeps its own margins inside the usable size it is given.
    EXPECT_FLOAT_EQ(game::Generalfunction::panx, 1080 * 0.94f - 110);
    // 950 x 0.75 - 110 gives 602.5 for the height; the width above is 1080 x 0.94 - 110 = 905.2.
    EXPECT_FLOAT_EQ(game::Generalfunction::pany, 950 * 0.75f - 110);
    EXPECT_EQ(fit.node().component<engine::CanvasScaler>()->matchWidthOrHeight(), 1);
}

// No start-up size is set here, so the split must come from the canvas itself. The 1100 units
// belong to a height of 1920 and grow in proportion: a canvas 2200 high would give about 1260, and
// the keys take what is left.
TEST_F(GameMatchTest, ATallScreenWeighsWidthAndAScreenWithoutStartUpMeasuresItself) {
    GameMatch& fit = open({1080, 2400});
    EXPECT_EQ(fit.node().component<engine::CanvasScaler>()->matchWidthOrHeight(), 0.25f);
    const Vec2 canvas = fit.node().rect().size();
    EXPECT_GT(canvas.y, 1920);
    EXPECT_FLOAT_EQ(GameMatch::hv, 1100.f / 1920 * canvas.y);
    EXPECT_FLOAT_EQ(child("keyParent").rect().size().y, canvas.y - GameMatch::hv);
}

TEST_F(GameMatchTest, AfterAStartOnATabletTheWheelKeepsItsWholeHeight) {
    // Start-up fits its canvas to a tablet's width: 1080 x 1440 units, lower than the level is drawn for.
    GameMatch::canvasSize = {1080, 1440};
    GameMatch& fit = open({1536, 2048});
    const Vec2 canvas = fit.node().rect().size();
    EXPECT_FLOAT_EQ(canvas.y, 1920);
    EXPECT_FLOAT_EQ(GameMatch::hv, 1100);
    // 1920 - 1100: the split uses the height of the level's own canvas, not the 1440 saved at
    // start-up.
    EXPECT_FLOAT_EQ(child("keyParent").rect().size().y, 820);
    // The width is also the level canvas's own. With 2048 pixels shown as 1920 units, 1536 pixels
    // become 1440, so panx is about 1243.6.
    EXPECT_FLOAT_EQ(game::Generalfunction::panx, canvas.x * 0.94f - 110);
}

}  // namespace
