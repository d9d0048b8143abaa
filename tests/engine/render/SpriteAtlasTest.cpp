#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRecipes.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

TEST(SpriteAtlas, PacksSpritesWithoutOverlapAndMapsTheirEdges) {
    SpriteAtlas atlas;
    for (int i = 0; i < 40; ++i)
        atlas.add("s" + std::to_string(i), PixelImage(100 + i, 60, {10, 20, 30, 255}));
    NullRenderer r(10, 10);
    atlas.upload(r);
    const Sprite& a = atlas.get("s0");
    const Sprite& b = atlas.get("s39");
    EXPECT_FLOAT_EQ(a.width, 100);
    EXPECT_NE(a.texture, 0u);
    EXPECT_NEAR((a.uRight - a.uLeft) * SpriteAtlas::kPageSize, 100, 1e-3);
    EXPECT_LT(a.vTop, a.vBottom);  // v runs down the texture
    bool apart = a.page != b.page || a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                 b.y + b.height <= a.y;
    EXPECT_TRUE(apart);
    EXPECT_EQ(atlas.pageImage(a.page).at(a.x, a.y), (Color32{10, 20, 30, 255}));
}

TEST(SpriteAtlas, MissingNamesGiveThePlaceholderAndOneLogLine) {
    testing_support::LogCapture log;
    SpriteAtlas atlas;
    EXPECT_EQ(atlas.find("nope"), nullptr);
    EXPECT_EQ(&atlas.get("nope"), &atlas.placeholder());
    EXPECT_EQ(&atlas.get("nope"), &atlas.placeholder());
    EXPECT_EQ(log.count("nope"), 1u);
    EXPECT_TRUE(atlas.wasReportedMissing("nope"));
}

TEST(SpriteRecipes, ReadsPaletteAndRecipesAndSkipsBrokenOnes) {
    testing_support::LogCapture log;
    SpriteAtlas atlas;
    int made = SpriteRecipes::loadDocument(R"({
        "palette": {"brand": "#336699"},
        "sprites": [
          {"name": "panel", "kind": "roundrect", "size": [64, 48], "radius": 12, "color": "@brand", "border": 16},
          {"name": "dot", "kind": "circle", "size": 20, "color": "#ff0000"},
          {"name": "odd", "kind": "hexagon"},
          {"kind": "ring"},
          {"kind": "glyphs", "chars": "AB", "nameFormat": "Key_%02d", "size": 32},
          {"name": "spin%d", "kind": "frames", "set": "Spin", "count": 3, "field": "squash", "from": 1, "to": 0.5,
           "recipe": {"kind": "roundrect", "size": 40, "color": "#ffffff"}}
        ],
        "sets": {"Pair": ["panel", "dot"]}})",
                                           "", atlas, FontLibrary::shared());
    EXPECT_EQ(made, 7);
    ASSERT_NE(atlas.set("Spin"), nullptr);
    EXPECT_EQ(*atlas.set("Spin"), (std::vector<std::string>{"spin0", "spin1", "spin2"}));
    EXPECT_EQ(*atlas.set("Pair"), (std::vector<std::string>{"panel", "dot"}));
    // The last frame is squashed to half its width: its left quarter is empty.
    NullRenderer nr(1, 1);
    atlas.upload(nr);
    const Sprite& squashed = *atlas.find("spin2");
    EXPECT_EQ(atlas.pageImage(squashed.page).at(squashed.x + 5, squashed.y + 20).a, 0);
    EXPECT_EQ(atlas.pageImage(squashed.page).at(squashed.x + 20, squashed.y + 20).a, 255);
    ASSERT_NE(atlas.find("panel"), nullptr);
    EXPECT_FLOAT_EQ(atlas.find("panel")->border.left, 16);
    EXPECT_FLOAT_EQ(atlas.find("panel")->height, 48);
    EXPECT_NE(atlas.find("Key_01"), nullptr);
    EXPECT_EQ(atlas.find("odd"), nullptr);
    EXPECT_TRUE(log.contains("unknown kind"));
    EXPECT_TRUE(log.contains("without a name"));
    EXPECT_EQ(SpriteRecipes::loadDocument("not json", "", atlas, FontLibrary::shared()), 0);
    EXPECT_EQ(atlas.color("brand"), colorFromHex("#336699"));
}

TEST(SpriteRecipes, AHaloGlowsAlongItsEdgeAndIsHollow) {
    const Color red{1, 0.4f, 0.3f, 1};
    PixelImage halo = paintHalo(100, 100, 10, 20, red);
    // The rounded rectangle runs 20 px in from each side: brightest there, fading both ways.
    const auto alpha = [&](int x, int y) { return halo.at(x, y).a; };
    EXPECT_GT(alpha(50, 20), 240);  // on the edge
    EXPECT_EQ(alpha(50, 50), 0);    // hollow middle
    EXPECT_EQ(alpha(50, 0), 0);     // fully faded at the sprite's edge
    EXPECT_GT(alpha(50, 10), 0);
    EXPECT_LT(alpha(50, 10), alpha(50, 16));
    EXPECT_EQ(alpha(50, 35), 0);  // faded half a spread inside
    // Rounded corners: the glow reaches less far out on the diagonal.
    EXPECT_LT(alpha(6, 6), alpha(50, 6));
    EXPECT_EQ(halo.at(50, 20).r, 255);
}

TEST(SpriteRecipes, PngFilesBecomeSpritesNamedByTheirPath) {
    testing_support::TestApp app;  // for its fresh data folder
    auto dir = app.dataFolder() / "Sprites";
    std::filesystem::create_directories(dir / "icons");
    ASSERT_TRUE(PixelImage(8, 6, {0, 200, 0, 255}).savePng((dir / "icons" / "leaf.png").string()));
    std::ofstream(dir / "icons" / "broken.png") << "not a png";
    std::ofstream(dir / "border.json") << R"({"sprites": [{"name": "icons/leaf", "kind": "png",
        "file": "Sprites/icons/leaf.png", "border": [2, 2, 2, 2]}]})";
    testing_support::LogCapture log;
    SpriteAtlas atlas;
    SpriteRecipes::loadFolder(dir.string(), app.dataFolder().string(), atlas, FontLibrary::shared());
    const Sprite* leaf = atlas.find("icons/leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_FLOAT_EQ(leaf->width, 8);
    EXPECT_FLOAT_EQ(leaf->border.left, 2);  // the recipe of the same name adds the border
    EXPECT_EQ(atlas.find("icons/broken"), nullptr);
    EXPECT_TRUE(log.contains("broken.png"));
}

TEST(SpriteRecipes, ShippedRecipesMakeTheUiAndKeySprites) {
    const char* assets = std::getenv("WORDGAME_ASSETS");
    ASSERT_NE(assets, nullptr);
    SpriteAtlas atlas;
    int made =
        SpriteRecipes::loadFolder(std::string(assets) + "/Sprites", assets, atlas, FontLibrary::shared());
    EXPECT_GT(made, 300);
    for (const char* name : {"ui/panel", "ui/button_blue", "ui/bar_fill", "ui/star", "A", "Z", "Key_th00",
                             "Key_th60", "Key_th72", "emoji/trophy", "ui/halo", "ui/finger"})
        EXPECT_NE(atlas.find(name), nullptr) << name;
    EXPECT_TRUE(atlas.find("ui/panel")->border.any());
    // The animation frame sets the start-up loads.
    for (const char* set : {"Sprite/KeyLeaf", "Sprite/Coin", "Sprite/AnimationSprites"}) {
        ASSERT_NE(atlas.set(set), nullptr) << set;
        EXPECT_GE(atlas.set(set)->size(), 6u);
        for (const std::string& frame : *atlas.set(set)) EXPECT_NE(atlas.find(frame), nullptr) << frame;
    }
    // Cyrillic look-alikes of Latin capitals reuse the Latin images and have none of their own.
    EXPECT_EQ(atlas.find("\u0420"), nullptr);
    EXPECT_NE(atlas.find("\u0416"), nullptr);
}

}  // namespace
