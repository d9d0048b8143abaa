// Playing connect levels from a first start of the app, through the real board scene, with the
// finger and the shipped word data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "game/RegisterGameScenes.h"
#include "game/core/state/ShareClass.h"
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
    // The app ends (quit between two frames) and the next run starts with the statics of a new
    // process; what it knows comes from the data folder, or from `folder` as a cut-short run left it.
    void restartApp(const testing_support::TestApp::FolderImage* folder = nullptr) {
        if (folder)
            app.restartOn(*folder);
        else
            app.restart();
        registerScenes();
        game::registerGameScenes(app.engine());
        attachAudio();
    }

    // From the home screen, as it leaves the level, to the board with its keys landed.
    void openBoardFromHome() {
        ShareClass::level = -1;
        app.loadScene("Game2");
        waitForKeys();
    }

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
    restartApp();
    ASSERT_EQ(startApp(), "Start2");
    openBoardFromHome();
    EXPECT_EQ(ShareClass::level, 0);
    EXPECT_EQ(board().vstrF, (std::vector<std::u32string>{first}));
    EXPECT_EQ(board().vfnum, 1);
    for (const auto& cell : board().valuearr[0]) EXPECT_EQ(cell->Vtype, game::ValueParent::kFilled);
    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(ShareClass::level, 1);
}

// The end of a level is cut short by a quit at every frame from its last answer until the next level
// has started. A quit between two frames leaves the data folder as the last frame's commit left it,
// so the folder is taken after every frame and the app restarted on each different one. The next run
// counts the level exactly once, whether the quit came before its end was booked (the restore ends
// it again) or after, and the player goes on from the level after it.
TEST_F(LevelFlowTest, AQuitAtAnyFrameOfALevelsEndCountsTheLevelOnce) {
    constexpr int kLevel = 2;
    constexpr int kCompleted = 7;  // an older install's own count, ahead of the levels
    device->language = "English";
    for (const std::string& key :
         {ShareClass::FINISHNUM(), ShareClass::NOWL(), std::string("MaxLevelFinish")})
        prefs().setInt(key, kLevel);
    prefs().setInt("Complete_Level_Count", kCompleted);
    prefs().setInt("huaciyd", 1);
    prefs().setInt("Totalcoin", 40);
    ASSERT_EQ(startApp(), "Start2");
    openBoardFromHome();
    ASSERT_EQ(ShareClass::level, kLevel);
    playAnswers();
    ASSERT_TRUE(board().sucflag);

    struct Quit {
        int frame;  // the first frame after the last answer that leaves this folder
        testing_support::TestApp::FolderImage folder;
    };
    std::vector<Quit> quits;
    for (int frame = 0;; ++frame) {
        auto folder = app.dataFolderImage();
        if (quits.empty() || folder != quits.back().folder) quits.push_back({frame, std::move(folder)});
        if (playingAnotherLevel(kLevel)) break;
        ASSERT_LT(frame, 60 * 20) << "the next level never started";
        stepLevelEnd();
    }

    bool restored = false, booked = false;
    for (const Quit& quit : quits) {
        SCOPED_TRACE("quit " + std::to_string(quit.frame) + " frames after the last answer");
        restartApp(&quit.folder);
        ASSERT_EQ(startApp(), "Start2");
        openBoardFromHome();
        if (ShareClass::level == kLevel) {
            restored = true;
            EXPECT_TRUE(board().sucflag) << "the restored level ends by itself";
            EXPECT_TRUE(pressNext());
            app.stepUntil([] { return playingAnotherLevel(kLevel); }, 5);
            waitForKeys();
        } else {
            booked = true;
        }
        EXPECT_EQ(ShareClass::level, kLevel + 1);
        EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), kLevel + 1);
        EXPECT_EQ(prefs().getInt(ShareClass::NOWL()), kLevel + 1);
        EXPECT_EQ(prefs().getInt("MaxLevelFinish"), kLevel + 1);
        EXPECT_EQ(prefs().getInt("Complete_Level_Count"), kCompleted + 1);
        // The next level is the newest one, and finishing it counts.
        EXPECT_EQ(playLevel(), kLevel + 1);
        EXPECT_EQ(prefs().getInt(ShareClass::FINISHNUM()), kLevel + 2);
        EXPECT_EQ(prefs().getInt("MaxLevelFinish"), kLevel + 2);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(restored && booked) << "quits on both sides of the level's booking";
}

// The level-complete panel comes up only once the last word's letters have landed in their cells
// and the cells' fill has played out: the player sees the full board before the panel covers it.
TEST_F(LevelFlowTest, TheCompletePanelOpensAfterTheLastFillHasLanded) {
    ASSERT_EQ(startApp(), "Game2");
    playAnswers();
    ASSERT_TRUE(board().sucflag);
    // The first frame with the panel up.
    ASSERT_TRUE(app.stepUntil([this] { return finishPanel() != nullptr; }, 10)) << "the panel never opened";
    for (const auto& row : board().valuearr)
        for (const auto& cell : row) {
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->Vtype, game::ValueParent::kFilled);
            EXPECT_NEAR(cell->imgTrans->rect().localScale().x, 0.92f, 1e-3) << "its fill still playing";
        }
}

}  // namespace
