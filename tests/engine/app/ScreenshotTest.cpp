#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/app/AppRunner.h"
#include "engine/app/DemoScene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

struct ScreenshotFixture : ::testing::Test {
    testing_support::TestApp app;
    std::string file = (app.dataFolder() / "shot.png").string();
    const char* assets = std::getenv("WORDGAME_ASSETS");

    PixelImage shoot(const std::string& scene, int w, int h) {
        AppRunner runner(app.engine(), assets ? assets : "assets");
        RunOptions o;
        o.screenshot = file;
        o.scene = scene;
        o.after = 0.2;
        o.width = w;
        o.height = h;
        EXPECT_EQ(runner.run(o, scene), 0);
        return PixelImage::loadPng(file);
    }
};

TEST_F(ScreenshotFixture, OffscreenFrameShowsTheTextWhereItIs) {
    if (!FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
    app.scenes().registerScene("Hello", [](Scene& s) {
        Node& root = s.createNode("Canvas");
        root.addBehaviour<Canvas>();
        root.addBehaviour<CanvasScaler>();
        Node& bg = root.addChild("Paper");
        bg.rect().stretch();
        bg.addBehaviour<Image>();
        Node& label = root.addChild("Label");
        label.rect().place({0.5f, 0.5f}, {0, 400}, {800, 200});
        Text& t = label.addBehaviour<Text>();
        t.setText("Hello");
        t.setFontSize(120);
        t.setColor({0, 0, 0, 1});
        t.setAlignment(TextAnchor::MiddleCenter);
    });
    PixelImage img = shoot("Hello", 270, 480);  // a quarter of the reference size
    ASSERT_EQ(img.width(), 270);
    ASSERT_EQ(img.height(), 480);
    auto darkIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (img.at(x, y).r < 100) ++n;
        return n;
    };
    // The label's box: centred, 100 canvas units above the middle at 1/4 scale, 200 x 50 pixels.
    EXPECT_GT(darkIn(35, 240 - 100 - 25, 235, 240 - 100 + 25), 300);
    EXPECT_EQ(darkIn(0, 300, 270, 480), 0);  // nothing but paper below
}

TEST_F(ScreenshotFixture, DemoSceneIsDrawnInFullColour) {
    registerDemoScene(app.scenes());
    PixelImage img = shoot(kDemoSceneName, 270, 480);
    ASSERT_FALSE(img.empty());
    std::set<std::uint32_t> colours;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) {
            const Color32& c = img.at(x, y);
            colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
        }
    EXPECT_GT(colours.size(), 200u);
}

TEST_F(ScreenshotFixture, ScalingATextReusesItsRenderedRuns) {
    if (!FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
    Node& root = app.loadEmptyScene();
    root.addBehaviour<Canvas>();
    Node& label = root.addChild("Label");
    label.rect().place({0.5f, 0.5f}, {0, 0}, {600, 100});
    label.addBehaviour<Text>().setText("Pop in");
    OffscreenRenderer renderer(108, 192);
    UIRuntime& ui = app.engine().extension<UIRuntime>();
    ui.setRenderer(&renderer);
    for (int i = 1; i <= 10; ++i) {
        label.rect().setLocalScale(0.1f * i);  // a dialog's pop-in
        app.frame();
    }
    EXPECT_EQ(ui.cachedTextRuns(), 1u);
    ui.setRenderer(nullptr);
}

TEST(RunOptions, ReadsTheCommandLineAndRejectsNonsense) {
    std::string error;
    const char* good[] = {"wordgame", "--screenshot", "a.png",  "--scene", "UIDemo",
                          "--after",  "2.5",          "--size", "540x960"};
    RunOptions o = RunOptions::parse(9, good, error);
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.scene, "UIDemo");
    EXPECT_DOUBLE_EQ(o.after, 2.5);
    EXPECT_EQ(o.width, 540);
    const char* bad[][3] = {
        {"wordgame", "--after", "soon"}, {"wordgame", "--size", "9x9"}, {"wordgame", "--fly", "x"}};
    for (auto& args : bad) {
        RunOptions::parse(3, args, error);
        EXPECT_FALSE(error.empty()) << args[1];
    }
    const char* cut[] = {"wordgame", "--scene"};
    RunOptions::parse(2, cut, error);
    EXPECT_NE(error.find("needs a value"), std::string::npos);
}

}  // namespace
