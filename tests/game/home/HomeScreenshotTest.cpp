// The home screens drawn as the player sees them, in several languages and on a wide screen: each
// picture is written to the shots folder and every image of the screen must come from a sprite of
// the shipped recipes, every bound text from a key of the language's tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRecipes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/LanguageText.h"
#include "game/core/media/MySprite.h"
#include "game/home/SettingP.h"
#include "game/home/helpParent.h"
#include "tests/game/home/HomeScreenFixture.h"

namespace {

namespace fs = std::filesystem;
using game::ShareClass;
namespace lang = game::lang;

// Climbs from the node to its root and puts each parent's name in front, giving a path such as
// "Canvas/panel/playbtn" for the failure messages.
std::string pathOf(const engine::Node& node) {
    std::string path = node.name();
    for (const engine::Node* p = node.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// One atlas serves the whole suite, as drawing the sprite recipes once is enough. Each test lends
// it to its own engine by plain pointer and takes it back in the destructor, which runs before the
// suite frees the atlas.
class HomeScreenshotTest : public home_testing::HomeScreenTest {
  protected:
    static void SetUpTestSuite() {
        atlas_ = std::make_unique<engine::SpriteAtlas>();
        const fs::path assets = engine::io::Resources::root();
        engine::SpriteRecipes::loadFolder((assets / "Sprites").string(), assets.string(), *atlas_,
                                          engine::FontLibrary::shared());
    }
    static void TearDownTestSuite() { atlas_.reset(); }

    HomeScreenshotTest() { app.engine().extension<engine::UIRuntime>().setAtlas(atlas_.get()); }
    ~HomeScreenshotTest() override { app.engine().extension<engine::UIRuntime>().setAtlas(nullptr); }
    // A skip in SetUp also skips the test body, so a machine without fonts reports these tests as
    // skipped and not as failed.
    void SetUp() override {
        if (!engine::FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";
    }

    // The language as a player switches to it, with its word data as start-up reads it.
    void language(int index) {
        // The word data is reloaded last, after both language settings have changed, so that it is
        // read for the new language.
        ShareClass::setLanguageNow(index);
        level_testing::useLanguage(index);
        game::ReadChapter::reload();
    }

    // Draws the screen as it stands into "<shots>/<name>.png" and checks what it is made of.
    void shoot(const std::string& name, engine::Vec2 screen = {1080, 1920}) {
        // The size is set first and the screen gets 0.2 seconds to settle at it before the frame
        // that is drawn.
        app.engine().setScreenSize(screen);
        app.step(0.2);
        engine::OffscreenRenderer renderer(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ASSERT_TRUE(renderer.ok());
        auto& ui = app.engine().extension<engine::UIRuntime>();
        // The renderer is a local object, so it is attached for exactly one frame and detached
        // before the ASSERT below can leave the function. The runtime would otherwise keep a
        // pointer to a destroyed renderer.
        ui.setRenderer(&renderer);
        app.frame();
        ui.setRenderer(nullptr);
        const fs::path folder = fs::temp_directory_path() / "wordgame-shots";
        fs::create_directories(folder);
        const fs::path file = folder / (name + ".png");
        ASSERT_TRUE(renderer.savePng(file.string()));
        std::cout << "[ shot     ] " << file.string() << "\n";
        const engine::PixelImage picture = renderer.capture();
        std::set<std::uint32_t> colours;
        // Every 7th pixel in both directions is enough to judge the colours: at 1080 by 1920 that
        // is 155 by 275, or 42625 samples.
        for (int y = 0; y < picture.height(); y += 7)
            for (int x = 0; x < picture.width(); x += 7) {
                const auto& c = picture.at(x, y);
                // Keeps the upper 4 bits of each channel, so near shades count as one. A colour of
                // 200, 100, 50 becomes 12, 6, 3 and is stored as 0xC63; a blank picture would give
                // a single entry.
                colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
            }
        EXPECT_GT(colours.size(), 60u) << name << " is drawn in full colour";
        expectMadeOfSpritesAndKeys(name);
    }

    // The checks are EXPECTs, so one run names every image without a sprite and every missing key
    // on the screen, each with its path.
    void expectMadeOfSpritesAndKeys(const std::string& name) {
        const game::LanguageService& texts = game::LanguageService::Instance();
        for (engine::Node* root : app.scenes().activeScene()->rootNodes()) {
            std::vector<engine::Image*> images;
            root->componentsInChildren(images);
            for (const engine::Image* image : images) {
                if (image->hasSprite()) {
                    // Having a sprite name is not enough; the name must also be in the atlas built
                    // from the recipes.
                    EXPECT_TRUE(atlas_->contains(image->spriteName()))
                        << name << ": " << pathOf(image->node()) << " wants \"" << image->spriteName()
                        << "\"";
                } else if (image->color() != engine::paletteColor("paper")) {
                    // Plain rectangles are veils, lines, touch areas and the panels' paper strips.
                    EXPECT_LT(image->color().a, 0.9f)
                        << name << ": " << pathOf(image->node()) << " has no sprite";
                }
            }
            std::vector<game::Language::LanguageText*> bound;
            root->componentsInChildren(bound);
            // An empty string from the language tables counts as a missing key.
            for (const game::Language::LanguageText* text : bound)
                EXPECT_FALSE(texts.GetFromFile(text->File, text->Key).empty())
                    << name << ": " << pathOf(text->node()) << " shows the missing key \"" << text->Key
                    << "\"";
        }
    }

    static inline std::unique_ptr<engine::SpriteAtlas> atlas_;
};

TEST_F(HomeScreenshotTest, HomeInEnglishWithEveryButton) {
    language(lang::English);
    // With 23 levels the crossword is open and the daily mode still wears its lock; the two guide
    // keys add the word pass and the tank.
    progress(23);
    prefs().setInt("WordPassIntroduceGuide", 1);
    prefs().setInt("StorageTankGuide", 1);
    openHome(2);
    shoot("home-en");
}

TEST_F(HomeScreenshotTest, HomeInEnglishOnAWideScreen) {
    // The size is set before home loads, so the scene is laid out wide from the start. It is
    // passed to shoot() as well, whose default would switch back to 1080 by 1920.
    app.engine().setScreenSize({1536, 2048});
    language(lang::English);
    progress(40);
    openHome(2);
    shoot("home-en-wide", {1536, 2048});
}

TEST_F(HomeScreenshotTest, HomeInThaiAndJapanese) {
    for (int index : {lang::Thai, lang::Japanese}) {
        SCOPED_TRACE(index);
        language(index);
        // The index is needed here: without it the progress would go to the English keys and this
        // language would look never played.
        progress(12, index);
        openHome(2);
        shoot(index == lang::Thai ? "home-th" : "home-ja");
    }
}

TEST_F(HomeScreenshotTest, HomeInTheLanguagesWithLongWords) {
    for (int index : {lang::German, lang::Russian, lang::Hungarian}) {
        SCOPED_TRACE(index);
        language(index);
        progress(15, index);
        openHome(2);
        shoot("home-" + std::string(ShareClass::languestr[static_cast<std::size_t>(index)]));
    }
}

TEST_F(HomeScreenshotTest, TheChapterAndLevelLists) {
    language(lang::English);
    progress(27);
    open("Page2");
    shoot("chapters-en");
    // No chapter tile is tapped here, so the pack has to be chosen by hand before the level list
    // opens.
    ShareClass::Pack = 3;
    open("Guan2");
    shoot("levels-en");
    language(lang::German);
    progress(8, lang::German);
    open("Page2");
    shoot("chapters-de");
}

TEST_F(HomeScreenshotTest, TheSettingsThePauseAndTheHelp) {
    for (int index : {lang::English, lang::German}) {
        language(index);
        const std::string suffix(ShareClass::languestr[static_cast<std::size_t>(index)]);
        openHome(2);
        game::home::SettingP::Opentn("Setting");
        app.step(0.8);
        shoot("settings-" + suffix);
        // Each panel is closed and given half a second to leave, so that it does not stand in the
        // next picture.
        game::Dialog::currentDialog()->Hide(0);
        app.step(0.5);
        // The daily game is on for English and off for German, so the two pause pictures cover
        // both states.
        ShareClass::setDailyGame(index == lang::English);
        game::Dialog::Creat("Pause", 0, true);
        app.step(0.8);
        shoot("pause-" + suffix);
        game::Dialog::currentDialog()->Hide(0);
        app.step(0.5);
        game::home::helpParent::Helpbtn();
        app.step(3);
        shoot("help-" + suffix);
    }
}

}  // namespace
