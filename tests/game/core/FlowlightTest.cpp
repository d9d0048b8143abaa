// The flowing light: the material of an image and its per-frame properties, and the band the shader
// lays over the image (inside its soft margin, moving with time).
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/widgets/Flowlight.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::Flowlight;
using game::FlowlightMaterial;

// A material with the properties drawBand is tested with. Width, speed and tiling vary by test;
// the soft margin of 10 on both axes and the colour are fixed, and the expected bounds and vertex
// colour below rest on them.
FlowlightMaterial band(float width, float speed, engine::Vec2 tiling = {1, 0}) {
    FlowlightMaterial m{std::string(Flowlight::kShader)};
    m.SetFloat("_Width", width);
    m.SetFloat("_MoveSpeed", speed);
    m.SetVector("_Tiling", tiling);
    m.SetFloat("_ClipSoftX", 10);
    m.SetFloat("_ClipSoftY", 10);
    m.SetFloat("_AmScale", 1);
    m.SetColor("_FlowlightColor", {1, 1, 0.5f, 0.8f});
    return m;
}

// The smallest box around all vertices. The limits start inside out, so the first vertex replaces
// all four. An empty mesh would come out with a width of -2e9, which is why the first two meshes
// are checked for vertices before they are measured.
engine::Rect bounds(const engine::UIMesh& mesh) {
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The area runs from -200 to 200 and from -50 to 50. Less the margin of 10 on each side, the band
// may reach ±190 across and ±40 up and down, with a little slack for float rounding.
TEST(FlowlightShader, TheBandStaysInsideTheSoftMarginAndMovesWithTime) {
    const engine::Rect area{-200, -50, 400, 100};
    engine::UIMesh early, later;
    Flowlight::drawBand(early, band(0.2f, 0.5f), area, 0.5, nullptr);
    Flowlight::drawBand(later, band(0.2f, 0.5f), area, 1.0, nullptr);
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(later.empty());
    for (const engine::UIMesh* m : {&early, &later}) {
        const engine::Rect b = bounds(*m);
        EXPECT_GE(b.x, -190 - 1e-3f);
        EXPECT_LE(b.x + b.width, 190 + 1e-3f);
        EXPECT_GE(b.y, -40 - 1e-3f);
        EXPECT_LE(b.y + b.height, 40 + 1e-3f);
        EXPECT_EQ(m->vertices[0].color, engine::toBytes({1, 1, 0.5f, 0.8f}));
    }
    EXPECT_GT(bounds(later).x, bounds(early).x);  // sweeping left to right
    // A whole sweep later it is back where it was.
    engine::UIMesh again;
    // At speed 0.5 a whole sweep takes 2 seconds, so time 2.5 must give the same picture as time
    // 0.5.
    Flowlight::drawBand(again, band(0.2f, 0.5f), area, 0.5 + 2.0, nullptr);
    EXPECT_NEAR(bounds(again).x, bounds(early).x, 1e-2f);
}

TEST(FlowlightShader, TilingMakesSeveralBandsAndABandOffTheImageDrawsNothing) {
    const engine::Rect area{0, 0, 1000, 100};
    engine::UIMesh two;
    Flowlight::drawBand(two, band(0.1f, 0, {2, 0}), area, 0, nullptr);
    // A band is four vertices. Tiling 2 asks for two bands, and the one outside the image must add
    // none.
    EXPECT_EQ(two.vertices.size(), 4u);  // one band is just off the left edge at time 0
    engine::UIMesh mid;
    // Speed 0.25 for one second moves the pattern by a quarter of a sweep, which brings both bands
    // over the image: 2 x 4 vertices.
    Flowlight::drawBand(mid, band(0.1f, 0.25f, {2, 0}), area, 1, nullptr);
    EXPECT_EQ(mid.vertices.size(), 8u);
    engine::UIMesh none;
    // Width 0 leaves nothing to draw, whatever the speed and time.
    Flowlight::drawBand(none, band(0, 1), area, 0.3, nullptr);
    EXPECT_TRUE(none.empty());
}

class FlowlightTest : public game_testing::WidgetTest {
  protected:
    // Supplies the two sprites the tests need: "btn" for the button image and "fx/flowlight", the
    // texture the material is expected to name.
    FlowlightTest() {
        engine::SpriteRecipes::loadDocument(R"({"sprites": [
            {"name": "btn", "kind": "roundrect", "size": [64, 32], "radius": 8},
            {"name": "fx/flowlight", "kind": "gradient", "size": [32, 4], "direction": "radial"}]})",
                                            "", atlas, engine::FontLibrary::shared());
        app.engine().extension<engine::UIRuntime>().setAtlas(&atlas);
    }
    // The UI runtime is handed only a pointer to this atlas, so it has to stay alive while images
    // are drawn.
    engine::SpriteAtlas atlas;
};

TEST_F(FlowlightTest, AnImageGetsTheMaterialWithEveryPropertyEachFrame) {
    engine::Node& button = box("button", {}, {400, 120});
    button.component<engine::Image>()->setSprite("btn");
    auto& light = button.addBehaviour<Flowlight>();
    light.speed = 0.75f;
    app.frame();
    ASSERT_TRUE(light.material);
    // This reference is read again after the second frame, so the test also relies on the widget
    // updating its material in place and not replacing it.
    const FlowlightMaterial& m = *light.material;
    EXPECT_EQ(m.shader, "UI/Flowlight");
    EXPECT_FLOAT_EQ(m.GetFloat("_MoveSpeed"), 0.75f);
    EXPECT_EQ(m.GetTexture("_FlowTex"), "fx/flowlight");
    EXPECT_FLOAT_EQ(m.GetFloat("_ClipSoftX"), 10);
    EXPECT_FLOAT_EQ(m.GetFloat("_ClipSoftY"), 10);
    EXPECT_FLOAT_EQ(m.GetFloat("_Width"), light.width);
    EXPECT_FLOAT_EQ(m.GetFloat("_WidthRate"), light.widthRate);
    // Changed after the material exists: the next frame must copy the field again, not just the
    // first one.
    light.amScale = 0.5f;
    app.frame();
    EXPECT_FLOAT_EQ(m.GetFloat("_AmScale"), 0.5f);

    engine::UIMesh mesh;
    button.component<engine::Image>()->buildMesh(mesh, {&atlas, nullptr, 1});
    EXPECT_GT(mesh.vertices.size(), 4u);  // the image and the band over it
    EXPECT_GE(mesh.runs().size(), 1u);
}

// The light works on an Image only. On a Text it must make no material.
TEST_F(FlowlightTest, ATextGetsNoMaterialAndNoBand) {
    engine::Node& label = canvas->addChild("label");
    label.rect().place({0.5f, 0.5f}, {}, {400, 100});
    label.addBehaviour<engine::Text>().setText("Hello");
    auto& light = label.addBehaviour<Flowlight>();
    app.frame();
    EXPECT_FALSE(light.material);
    engine::UIMesh mesh;
    // Called directly with an empty mesh: without a material it must return without adding
    // vertices.
    light.modifyMesh(mesh);
    EXPECT_TRUE(mesh.empty());
}

}  // namespace
