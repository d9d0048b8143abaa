// Playing crossword levels from the home screen's crossword button, through the real board scene,
// with the finger and the shipped crossword data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/Preferences.h"
#include "game/RegisterGameScenes.h"
#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"
#include "game/home/Theme_start.h"
#include "game/modes/CrossGame.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::ShareClass;
using game::modes::CrossGame;

class CrossFlowTest : public level_testing::FlowTest {
  protected:
    void restartApp() {
        app.restart();
        registerScenes();
        game::registerGameScenes(app.engine());
        attachAudio();
    }

    // A player whose connect levels have opened the crossword button, past its introduction (the
    // next home entry shows it).
    void unlockCrossword(int language) {
        const auto i = static_cast<std::size_t>(language);
        prefs().setInt(ShareClass::FinishnumArr[i], game::home::Theme_start::kCrossUnlock);
        prefs().setInt(ShareClass::NowlArr[i], game::home::Theme_start::kCrossUnlock);
        prefs().setInt("Cross_Guide", 1);
    }

    // From the home screen, by its crossword button, to the crossword board with its keys landed.
    CrossGame* enterFromHome() {
        if (app.scenes().activeScene()->name() != "Start2") app.loadScene("Start2");
        app.step(2);  // the first entry of a run grows its buttons in after a pause
        engine::Node* button = app.scenes().activeScene()->find("Canvas/panel/modes/crossbtn");
        EXPECT_NE(button, nullptr) << "the home screen offers the crossword";
        if (button == nullptr) return nullptr;
        app.tap(*button);
        app.stepUntil([] { return dynamic_cast<CrossGame*>(game::GameScene::single.get()) != nullptr; }, 5);
        waitForKeys();
        return dynamic_cast<CrossGame*>(game::GameScene::single.get());
    }

    int crossFinished() {
        ShareClass::isCrossGame = true;
        const int n = prefs().getInt(ShareClass::FINISHNUM());
        return n;
    }
};

TEST_F(CrossFlowTest, EnglishLevelZeroKeepsItsWordsAcrossARestartAndEndsInThePanel) {
    device->language = "English";
    startApp();
    unlockCrossword(game::lang::English);
    CrossGame* cross = enterFromHome();
    ASSERT_NE(cross, nullptr);
    ASSERT_EQ(ShareClass::level, 0);
    ASSERT_GT(cross->vstr.size(), 1u);
    const std::u32string first = cross->vstr.front();
    ASSERT_TRUE(swipeWord(first));
    app.step(2);
    const std::vector<std::u32string> found = board().vstrF;
    ASSERT_FALSE(found.empty());

    // The app ends in the middle of the level; the next run comes back to it from the home screen.
    restartApp();
    ASSERT_EQ(startApp(), "Start2");
    cross = enterFromHome();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(ShareClass::level, 0);
    EXPECT_EQ(board().vstrF, found);
    EXPECT_EQ(board().vfnum, static_cast<int>(found.size()));

    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(ShareClass::level, 1);
    EXPECT_EQ(crossFinished(), 1);
    EXPECT_EQ(prefs().getInt("Cross_NowL"), 1);
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1) << "the crossword family";
    ShareClass::isCrossGame = false;
    EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), game::home::Theme_start::kCrossUnlock)
        << "the connect count is the connect mode's";
}

TEST_F(CrossFlowTest, AGermanCrosswordLevelIsPlayedToItsEnd) {
    device->language = "German";
    startApp();
    unlockCrossword(game::lang::German);
    ASSERT_EQ(ShareClass::languenow, 1);
    ASSERT_NE(enterFromHome(), nullptr);
    ASSERT_EQ(ShareClass::level, 0);
    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(ShareClass::level, 1);
    EXPECT_EQ(prefs().getInt("Cross_GermanFinishnum"), 1);
}

}  // namespace
