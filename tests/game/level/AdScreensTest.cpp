// The ad screens as drawn over the board, in languages of every script: the stand-in's advert
// cards, the free-coin video offer, the free-coin panel, the return cover and the free-coin button.
// Each draws only sprites the atlas has and shows a text in every label; the frames are written as
// PNG files (to $WORDGAME_SHOTS too, when set, for a look).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "engine/app/AppRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/LanguageService.h"
#include "game/core/startup/PreLoading.h"
#include "game/services/AD.h"
#include "platform/AdScreen.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using engine::Node;

// One language case: `language` goes to useLanguage and `folder` to LanguageService, so the two
// must name the same language. `folder` also ends the test's name and the PNG's, so it must be
// unique in the list and hold only characters that GoogleTest accepts in names.
struct Shot {
    int language;
    const char* folder;
};
// GoogleTest prints the parameter through this operator, so a failure names the language instead
// of dumping the struct's bytes.
inline std::ostream& operator<<(std::ostream& out, const Shot& s) {
    return out << s.folder;
}

// Runs one board per language. The test opens a screen, passes its root to expectComplete and then
// to shoot, and removes the screen before the next one so that no picture shows two of them.
class AdScreensTest : public level_testing::LevelTest, public ::testing::WithParamInterface<Shot> {
  protected:
    // Both language settings come before openBoard, so the board is built in the case's language
    // and not changed over afterwards.
    AdScreensTest() : runner(app.engine()) {
        level_testing::useLanguage(GetParam().language);
        game::LanguageService::Instance().setLanguage(game::LanguageInfo{GetParam().folder});
        openBoard();
    }
    // The language service is a singleton that outlives the fixture; without the reset the next
    // test in this process would start in this case's language.
    ~AdScreensTest() override { game::LanguageService::Instance().setLanguage(game::LanguageInfo::English); }

    // Draws the frame and writes it as `name`.png.
    void shoot(const std::string& name) {
        // The renderer lives only for this call, so the UI has to let go of it again before the
        // function returns.
        engine::OffscreenRenderer renderer(1080, 1920);
        ASSERT_TRUE(renderer.ok());
        auto& ui = app.engine().extension<engine::UIRuntime>();
        ui.setRenderer(&renderer);
        app.frame();
        ui.setRenderer(nullptr);
        const std::string file = name + "-" + GetParam().folder + ".png";
        EXPECT_TRUE(renderer.savePng((app.dataFolder() / file).string()));
        // The extra copy is optional: without the variable nothing more is written, and the result
        // of this second save is not checked, so a bad folder there does not fail the test.
        if (const char* keep = std::getenv("WORDGAME_SHOTS"))
            renderer.savePng((std::filesystem::path(keep) / file).string());
    }
    // Every shown image draws a sprite of the atlas, every shown label says something.
    void expectComplete(const Node& root) {
        // A hidden node ends the walk for its whole subtree, so labels and images that are not on
        // show may be empty or unknown to the atlas.
        if (!root.activeInHierarchy()) return;
        // An image without a sprite is accepted; only a sprite name that the atlas cannot find
        // counts as an error.
        if (const auto* image = root.component<engine::Image>(); image && image->hasSprite()) {
            EXPECT_NE(runner.atlas().find(image->spriteName()), nullptr)
                << root.name() << ": " << image->spriteName();
        }
        if (const auto* text = root.component<engine::Text>()) {
            EXPECT_FALSE(text->text().empty()) << root.name() << " shows no text";
            // A label that reads exactly like one of the card keys fails as well: it is not empty,
            // but it shows the key instead of words in the language.
            for (std::string_view key : platform::AdScreen::kTextKeys)
                EXPECT_NE(text->text(), key) << root.name() << " shows its key";
        }
        for (const auto& child : root.children()) expectComplete(*child);
    }
    // Null stands both for a missing layer and for a layer without this dialog. The dialog's node
    // is named after it with "Theme_" in front, as in "Theme_VideoWatch".
    Node* panel(const std::string& name) {
        Node* layer = game::ShareClass::zhepanl();
        return layer ? layer->find("Theme_" + name) : nullptr;
    }
    // The 1.5 seconds give the closing time to run before the next dialog is created on the same
    // layer.
    void closeAll() {
        game::ShareClass::zhepanlset(false);
        app.step(1.5);
    }

    engine::AppRunner runner;
};

TEST_P(AdScreensTest, EveryAdScreenIsDrawnWholeInTheLanguage) {
    // Without fonts the labels could not be drawn, so the test is skipped rather than failed.
    if (!engine::FontLibrary::shared().hasFonts()) GTEST_SKIP() << "no fonts installed";

    for (const char* name : {"VideoWatch", "jianglipanl"}) {
        ASSERT_NE(game::Dialog::Creat(name, 0, false), nullptr) << name;
        app.step(0.4);
        ASSERT_NE(panel(name), nullptr);
        expectComplete(*panel(name));
        shoot(name);
        closeAll();
    }

    Node* canvas = app.scenes().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    const std::string cover = game::PreLoading::instance().gettranForname(game::AD::kCoverTemplate);
    Node* made = app.engine().templates().instantiate(cover, canvas);
    ASSERT_NE(made, nullptr);
    app.frame();
    expectComplete(*made);
    shoot("ADcover");
    // The cover is a child of the Canvas and would otherwise stay over the board in the pictures
    // that follow.
    made->destroy();

    // The free-coin button as it shows while a video may be offered, over the stand-in's banner.
    platform::AdStage stage("ShotAds");
    stage.attach();
    Node* holder = app.scenes().find("Canvas/KeyParent/WheelArea/adbtn");
    ASSERT_NE(holder, nullptr);
    Node* adbtn = holder->find("Button");
    ASSERT_NE(adbtn, nullptr);
    // No video is loaded in this test, so the button is switched on by hand to be drawn.
    adbtn->setActive(true);
    stage.post([](platform::AdScreen& screen) { screen.setBanner(true, 158, {}); });
    app.step(0.2);
    expectComplete(*adbtn);
    expectComplete(*app.scenes().keptScene().find("ShotAds/AdBanner"));
    shoot("board-adbtn-banner");
    // The banner is taken down again so that the card pictures below are drawn without it.
    stage.post([](platform::AdScreen& screen) { screen.setBanner(false, 158, {}); });

    // The desktop stand-in's cards, as its screen shows them over everything.
    for (const auto kind : {platform::AdCard::Kind::Interstitial, platform::AdCard::Kind::Rewarded}) {
        const bool rewarded = kind == platform::AdCard::Kind::Rewarded;
        platform::AdCard card;
        card.kind = kind;
        card.seconds =
            rewarded ? platform::AdScreen::kRewardSeconds : platform::AdScreen::kInterstitialSeconds;
        // The card is captured by value, so the posted function has its own copy and does not
        // depend on this loop's variable when it runs.
        stage.post([card](platform::AdScreen& screen) { screen.present(card); });
        app.step(1);
        Node* host = app.scenes().keptScene().find("ShotAds");
        ASSERT_NE(host, nullptr);
        ASSERT_NE(host->find("AdCard"), nullptr);
        expectComplete(*host->find("AdCard"));
        shoot(rewarded ? "card-video" : "card-interstitial");
        // Close is pressed twice, after 1 second and again kRewardSeconds later. By the second
        // press the rewarded card has been up for longer than its full time, and the next kind
        // starts after one more frame.
        host->component<platform::AdScreen>()->pressClose();
        app.step(platform::AdScreen::kRewardSeconds);
        host->component<platform::AdScreen>()->pressClose();
        app.frame();
    }
}

// The cases cover Latin, Japanese, Cyrillic and Thai letters. The last argument turns each folder
// into the end of the test's name, such as "/Japanese".
INSTANTIATE_TEST_SUITE_P(Scripts, AdScreensTest,
                         ::testing::Values(Shot{0, "English"}, Shot{1, "German"}, Shot{14, "Japanese"},
                                           Shot{15, "Russian"}, Shot{16, "Thailand"}),
                         [](const auto& info) { return std::string(info.param.folder); });

// Reads the tables without opening a board, so it also covers the languages that the drawing test
// leaves out.
TEST(AdScreenTexts, EveryLanguageHasTheCardsTexts) {
    for (const char* language :
         {"English", "German", "French", "Italy", "Spain", "Holland", "Denmark", "Portuguesa", "Polish",
          "Svenska", "Hungary", "Czech", "Norge", "Finland", "Japanese", "Russian", "Thailand"}) {
        const auto table = game::LanguageService::ReadMerged(language);
        for (std::string_view key : platform::AdScreen::kTextKeys)
            EXPECT_TRUE(table.contains(key)) << language << ": " << key;
        // The text must keep its "{0}", the place where a value is put in; a translation that lost
        // it would have nowhere to show that value.
        EXPECT_NE(table.at("RewardIn").find("{0}"), std::string::npos) << language;
    }
}

}  // namespace
