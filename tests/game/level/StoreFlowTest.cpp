// The store and the offers in the whole program: start-up connects the purchase handler, the level's
// entry chain opens the counted offer and its buy button pays once, and the board's offer button
// counts down across a restart of the game.
#include <gtest/gtest.h>

#include "engine/io/Dates.h"
#include "engine/ui/Text.h"
#include "game/RegisterGameScenes.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/startup/Splash.h"
#include "game/services/ServicesLinks.h"
#include "game/services/Special.h"
#include "game/services/SpecialOffers.h"
#include "game/services/TesselInAppsIntegration.h"
#include "platform/FakeStore.h"
#include "platform/StandinTexts.h"
#include "tests/game/level/LevelFixture.h"
#include "tests/game/services/ServiceFakes.h"

namespace {

using game::ShareClass;
using game::TesselInAppsIntegration;

class StoreFlowTest : public services_testing::ServiceFakes, public level_testing::FlowTest {
  protected:
    StoreFlowTest() {
        store = &platform::FakeStore::install();
        store->answerAtOnce = true;
        device->language = "English";
        prefs().setInt("rted", 1);  // no rating question in the way
    }
    std::string front() const {
        game::Dialog* d = game::Dialog::currentDialog();
        return d ? d->node().name() : "";
    }
    // The board's offer button.
    engine::Node* offerButton() const {
        game::Special* offer = game::Special::single.get();
        return offer && offer->btnobj->activeInHierarchy() ? offer->btnobj.get() : nullptr;
    }

    platform::FakeStore* store = nullptr;
};

TEST_F(StoreFlowTest, TheTenthCountedRunOpensTheLevelOfferWhoseBuyButtonPaysOnce) {
    ASSERT_EQ(startApp(), "Game2");
    ASSERT_TRUE(TesselInAppsIntegration::IsInitialized()) << "start-up connects the store";
    prefs().setInt("specoallevel5_1", 9);
    openLevel(9);
    ASSERT_TRUE(app.stepUntil([&] { return front() == "Theme_LevelSpecial"; }, 3));
    app.step(0.7);
    const int before = prefs().getInt("Totalcoin");
    engine::Node* buy = game::Dialog::currentDialog()->node().find("buy");
    app.tap(*buy);
    app.tap(*buy);
    EXPECT_EQ(store->started, (std::vector<std::string>{"glintmoor.sp3"}));
    store->payStarted();
    app.step(0.5);
    EXPECT_EQ(prefs().getInt("Totalcoin"), before + 1000);
    EXPECT_EQ(prefs().getInt("hsales"), 10);
    EXPECT_EQ(front(), "");
}

TEST_F(StoreFlowTest, TheBoardsOfferButtonCountsDownAcrossARestart) {
    ASSERT_EQ(startApp(), "Game2");
    // A later day of play: the day's window opens at the board's first refresh.
    installedOn("03/01/2024");
    openLevel(9);
    app.step(1);
    ASSERT_NE(offerButton(), nullptr);
    const std::string shown = game::Special::single->timeText->text();
    EXPECT_TRUE(shown.starts_with("59:5") || shown == "01:00:00") << shown;

    // The next run, 25 minutes into the window, opens on the home screen, whose button goes on.
    app.restart();
    testing_support::TestApp::setLocalTime(2024, 3, 10, 12, 25);
    registerScenes();
    game::registerGameScenes(app.engine());
    ASSERT_EQ(startApp(), "Start2");
    app.step(0.5);
    ASSERT_NE(offerButton(), nullptr);
    const std::string later = game::Special::single->timeText->text();
    EXPECT_TRUE(later == "35:00" || later.starts_with("34:5")) << later;
}

}  // namespace
