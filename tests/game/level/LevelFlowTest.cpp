// Playing connect levels from a first start of the app, through the real board scene, with the
// finger and the shipped word data.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "game/RegisterGameScenes.h"
#include "game/core/ShareClass.h"
#include "game/level/Game2Scene.h"
#include "game/level/GameScene.h"
#include "game/level/Guides.h"
#include "game/level/ValueParent.h"
#include "tests/game/core/SplashFixture.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::GameScene;
using game::ShareClass;

class LevelFlowTest : public level_testing::FlowTest {
  protected:
    void playsTheFirstLevel(int language) {
        ASSERT_EQ(startApp(), "Game2");
        ASSERT_EQ(ShareClass::languenow, language);
        ASSERT_EQ(ShareClass::level, 0);
        ASSERT_FALSE(board().vstr.empty());
        EXPECT_TRUE(game::huaciYd::syd) << "the swipe guide of the first level";
        EXPECT_EQ(playLevel(), 0);
        EXPECT_EQ(ShareClass::level, 1);
        EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), 1);
        EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), 1);
        EXPECT_TRUE(prefs().hasKey("huaciyd"));
        EXPECT_FALSE(game::huaciYd::syd);
        EXPECT_TRUE(board().vstrF.empty());
        EXPECT_FALSE(board().sucflag);
    }
};

TEST_F(LevelFlowTest, AFirstRunInEnglishPlaysLevelZeroOnToLevelOne) {
    device->language = "English";
    playsTheFirstLevel(0);
}

TEST_F(LevelFlowTest, AFirstRunInGermanPlaysLevelZeroOnToLevelOne) {
    device->language = "German";
    playsTheFirstLevel(1);
}

TEST_F(LevelFlowTest, FoundWordsComeBackAfterTheAppIsStartedAgain) {
    device->language = "English";
    ASSERT_EQ(startApp(), "Game2");
    const std::u32string first = board().vstr.front();
    ASSERT_TRUE(swipeWord(first));
    app.step(2);
    ASSERT_EQ(board().vfnum, 1);

    // The app ends in the middle of the level and starts again from its store.
    app.loadScene("Start2");
    engine::io::Preferences::reopenShared();
    game_testing::resetGameStatics();
    level_testing::resetLevelStatics();
    ASSERT_EQ(startApp(), "Start2");
    ShareClass::level = -1;  // as the home screen leaves it
    app.loadScene("Game2");
    waitForKeys();
    EXPECT_EQ(ShareClass::level, 0);
    EXPECT_EQ(board().vstrF, (std::vector<std::u32string>{first}));
    EXPECT_EQ(board().vfnum, 1);
    for (const auto& cell : board().valuearr[0]) EXPECT_EQ(cell->Vtype, game::ValueParent::kFilled);
    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(ShareClass::level, 1);
}

}  // namespace
