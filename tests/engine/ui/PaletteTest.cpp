#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/Palette.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Screens read the colour the recipe file names; a name it lacks shows as magenta and is logged once.
TEST(Palette, ScreensReadTheRecipesColoursByName) {
    testing_support::TestApp app;
    testing_support::LogCapture log;
    EXPECT_EQ(paletteColor("brand"), colors::magenta);  // no atlas yet: nothing is drawn
    SpriteAtlas atlas;
    SpriteRecipes::loadDocument(R"({"palette": {"brand": "#336699", "veil": "#00000080"}})", "", atlas,
                                FontLibrary::shared());
    app.engine().extension<UIRuntime>().setAtlas(&atlas);
    EXPECT_EQ(paletteColor("brand"), colorFromHex("#336699"));
    EXPECT_EQ(toBytes(paletteColor("veil")), (Color32{0, 0, 0, 128}));
    EXPECT_EQ(paletteColor("brnad"), colors::magenta);
    EXPECT_EQ(paletteColor("brnad"), colors::magenta);
    EXPECT_EQ(log.count("brnad"), 1u);
}

}  // namespace
