// The banner adjusters: a bottom button above the banner (or 50 units up without ads) and a list
// that reaches the bottom edge once ads are removed.
#include <gtest/gtest.h>

#include "game/core/widgets/BtnInBottomAdjust.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/widgets/RectListAdjust.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

class BannerAdjustTest : public game_testing::WidgetTest {
  protected:
    BannerAdjustTest() {
        // A fixed height makes the positions predictable: 120 + 168 = 288 with the banner and 120
        // + 50 = 170 without ads.
        game::CoreLinks::get().suggestBannerAdHeight = [] { return 168.f; };
    }
};

TEST_F(BannerAdjustTest, TheButtonDropsByTheBannerHeightLessFiftyWhenAdsGo) {
    engine::Node& button = box("button", {300, 300});
    auto& adjust = button.addBehaviour<game::BtnInBottomAdjust>();
    adjust.basePosY = 120;
    app.frame();
    EXPECT_EQ(button.rect().anchoredPosition(), (engine::Vec2{0, 288}));
    // The flag has to be stored before the event, because the new position is expected right after
    // the trigger, with no frame in between.
    prefs().setInt("hsales", 1);
    game::EventManager::TriggerEvent("RemoveAD");
    EXPECT_EQ(button.rect().anchoredPosition(), (engine::Vec2{0, 170}));
    button.destroy();
    app.frame();
    EXPECT_FALSE(game::EventManager::HasListeners("RemoveAD"));
}

TEST_F(BannerAdjustTest, TheListKeepsItsBottomOffsetWhileAdsShow) {
    auto list = [&](const char* name) -> engine::Node& {
        engine::Node& n = canvas->addChild(name);
        // The node stays inactive until its offsets are set, so the adjuster first becomes active
        // with the bottom offset of 200 in place.
        n.setActive(false);
        n.rect().stretch();
        n.rect().setOffsetMin({10, 200});
        n.addBehaviour<game::RectListAdjust>();
        n.setActive(true);
        return n;
    };
    EXPECT_EQ(list("withAds").rect().offsetMin(), (engine::Vec2{10, 200}));
    prefs().setInt("hsales", 3);
    // A stored 3 counts as ads removed, just as 1 does for the button. Only the bottom offset
    // falls to 0; the left one stays 10.
    EXPECT_EQ(list("noAds").rect().offsetMin(), (engine::Vec2{10, 0}));
}

}  // namespace
