// The store's and the offers' screens drawn as the player sees them, in languages of each script:
// every sprite they ask for exists and every text on them is filled from the tables. With
// WORDGAME_SHOTS naming a folder, each frame is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/MySprite.h"
#include "game/core/strategy/chelue.h"
#include "platform/DesktopStoreCard.h"
#include "tests/game/services/StoreFixture.h"

namespace {

using game::Dialog;

class OfferScreensTest : public services_testing::StoreTest, public ::testing::WithParamInterface<int> {
  protected:
    OfferScreensTest() {
        const std::string assets = engine::io::Resources::root().string();
        engine::SpriteRecipes::loadFolder(assets + "/Sprites", assets, atlas, engine::FontLibrary::shared());
        app.engine().extension<engine::UIRuntime>().setAtlas(&atlas);
        game::ShareClass::setLanguageNow(GetParam());
        // The screen again, now that its colours and language images are there to be had.
        app.loadScene(kScreen);
        app.frame();
        installedOn("03/01/2024");
        game::chelue::buyid = 12;
        game::chelue::oldM = game::chelue::oldMarr[3];
        game::chelue::Extr = game::chelue::Extrarr[3];
        game::chelue::speCoinNum = 2750;
        game::Special::single->isSpecial();
        app.frame();
    }
    ~OfferScreensTest() override { app.engine().extension<engine::UIRuntime>().setAtlas(nullptr); }

    // Every image under `root` draws a sprite of the atlas, and every text says something.
    void expectComplete(const engine::Node& root) {
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.activeInHierarchy()) return;
            if (const auto* image = n.component<engine::Image>(); image && image->hasSprite()) {
                EXPECT_TRUE(atlas.contains(image->spriteName()))
                    << n.name() << ": sprite " << image->spriteName();
            }
            if (const auto* text = n.component<engine::Text>()) {
                EXPECT_FALSE(text->text().empty()) << n.name() << " has no text";
            }
            for (const auto& child : n.children()) walk(*child);
        };
        walk(root);
    }

    // Draws the frame off-screen; written to $WORDGAME_SHOTS when set.
    void shoot(const std::string& name) {
        if (!engine::FontLibrary::shared().hasFonts()) return;
        engine::OffscreenRenderer renderer(540, 960);
        ASSERT_TRUE(renderer.ok());
        app.engine().setScreenSize({540, 960});
        auto& ui = app.engine().extension<engine::UIRuntime>();
        ui.setRenderer(&renderer);
        app.frame();
        ui.setRenderer(nullptr);
        app.engine().setScreenSize({1080, 1920});
        if (const char* folder = std::getenv("WORDGAME_SHOTS"))
            renderer.savePng(
                (std::filesystem::path(folder) / (name + "-" + std::to_string(GetParam()) + ".png"))
                    .string());
    }

    engine::SpriteAtlas atlas;
};

TEST_P(OfferScreensTest, EveryOfferDialogIsDrawnWholeInTheLanguage) {
    for (const char* panel :
         {"PurchaseFailTanChuang", "RemoveAds", "LevelSpecial", "NormalTwenty", "Spesale", "SpesaleTwenty"}) {
        SCOPED_TRACE(panel);
        ASSERT_NE(Dialog::Creat(panel, 0, true), nullptr);
        app.step(0.8);
        ASSERT_NE(Dialog::currentDialog(), nullptr);
        expectComplete(Dialog::currentDialog()->node());
        shoot(panel);
        Dialog::currentDialog()->Hide(0);
        app.step(0.5);
    }
}

TEST_P(OfferScreensTest, TheOfferButtonAndTheTestStoresCardAreDrawnWhole) {
    expectComplete(game::Special::single->node());
    shoot("Special");
    platform::DesktopStoreCard::open("2750 Coins", "4,99 €", [](bool) {});
    app.frame();
    engine::Node* card = app.scenes().keptScene().find("TestStoreCard");
    ASSERT_NE(card, nullptr);
    expectComplete(*card);
    shoot("TestStoreCard");
}

INSTANTIATE_TEST_SUITE_P(Scripts, OfferScreensTest,
                         ::testing::Values(game::lang::English, game::lang::German, game::lang::Russian,
                                           game::lang::Japanese, game::lang::Thai));

}  // namespace
