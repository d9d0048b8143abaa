// The whole road from start-up into play: the game's links and scenes as the program registers
// them, offline, with the shipped strategy document.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/RegisterGameScenes.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/TransitionCtrl.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/words/ReadPuzzle.h"
#include "game/home/taskInformation.h"
#include "game/minigames/DataManager.h"
#include "game/services/AD.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using namespace game;

// Registration happens in the constructor but no scene is loaded, so a test can still set
// preferences before start-up reads them.
class GameRoadTest : public game_testing::GameTest {
  protected:
    GameRoadTest() { registerGameScenes(app.engine()); }

    // Runs the program's first scene until start-up has handed over.
    void startUp() {
        app.loadScene("Splash");
        // The limit is ten seconds. A failed ASSERT leaves this helper only, so the calling test
        // carries on and its own check of the active scene reports the trouble.
        ASSERT_TRUE(app.stepUntil([this] { return active() != "Splash"; }, 10));
        app.step(1);  // the new scene starts and the curtain opens
    }
    std::string active() { return app.scenes().activeScene()->name(); }
    engine::Node* find(const char* path) { return app.scenes().activeScene()->find(path); }
};

// No preference is set here, and that is what makes it a first run; the later-run test differs by
// a stored coin total.
TEST_F(GameRoadTest, AFirstRunGoesStraightIntoTheLevelScene) {
    startUp();
    EXPECT_EQ(active(), "Game2");
    ASSERT_NE(NewCelue::single, nullptr);
    EXPECT_TRUE(NewCelue::single->config.has_value());
    ASSERT_TRUE(AD::ad);
    EXPECT_TRUE(AD::ad->started()) << "applying the document starts the ad manager";
    EXPECT_GT(GameMatch::hv, 0);
    ASSERT_TRUE(TransitionCtrl::instance);
    EXPECT_FALSE(TransitionCtrl::instance->state);
}

TEST_F(GameRoadTest, ALaterRunOpensHomeAndItsPlayButtonEntersTheLevelBehindTheCurtain) {
    // A stored Totalcoin is enough for start-up to choose Start2 over Game2, and the same value
    // must come back as the balance.
    prefs().setInt("Totalcoin", 250);
    startUp();
    ASSERT_EQ(active(), "Start2");
    EXPECT_EQ(ShareClass::level, -1) << "the home controller woke";
    ASSERT_TRUE(scjinbi::single);
    EXPECT_EQ(scjinbi::single->coin(), 250);

    engine::Node* play = find("Canvas/panel/playbtn");
    ASSERT_NE(play, nullptr);
    app.step(1);  // the first entry's buttons have grown in
    app.tap(*play);
    EXPECT_TRUE(TransitionCtrl::instance->state) << "the curtain closes first";
    // The scene may not change while the curtain is still closing: 1.4 seconds after the tap
    // Start2 is still active, and Game2 has to follow within one more second.
    app.step(1.4);
    EXPECT_EQ(active(), "Start2");
    ASSERT_TRUE(app.stepUntil([this] { return active() == "Game2"; }, 1));
    app.step(1);
    EXPECT_FALSE(TransitionCtrl::instance->state) << "and opens over the level";
}

TEST_F(GameRoadTest, TheMiniGameWordCachesEmptyOnEveryLanguageChange) {
    startUp();
    minigames::DataManager::guessList = {"apple"};
    EventManager::TriggerEvent("LanguageChange");
    EXPECT_TRUE(minigames::DataManager::empty());
    // The cache was emptied by the first event, so it is filled again; otherwise the second check
    // would pass without the event doing anything.
    minigames::DataManager::guessList = {"apple"};
    app.loadScene("Start2");
    EventManager::TriggerEvent("LanguageChange");
    EXPECT_TRUE(minigames::DataManager::empty()) << "the subscription outlives the start-up scene";
}

TEST_F(GameRoadTest, SpendingCoinsFeedsTheCoinsSpentQuest) {
    prefs().setInt("Totalcoin", 500);
    startUp();
    ASSERT_TRUE(NewCelue::single->questActive());
    // Spending is a negative amount, while the quest counts it as positive: 500 - 120 leaves 380
    // in the store and adds 120 to the cost.
    scjinbi::single->addcoin(-120);
    EXPECT_EQ(prefs().getInt("Totalcoin"), 380);
    EXPECT_EQ(home::taskInformation::instance().TotalCoinsCost(), 120);
}

}  // namespace
