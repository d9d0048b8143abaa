/*
 * Checks two rules of the mini games on a bare home scene that holds only a mask layer: a language
 * change empties the shared word caches, and an unlock tip that cannot open its panel leaves no
 * trace. The first test fills DataManager's static lists by hand and needs the reset subscribed
 * before the language changes. The second moves the stored level across the first unlock level,
 * then looks at the preferences, the dialog stack and the mask.
 */
#include <gtest/gtest.h>

#include "game/core/dialogs/DialogLook.h"
#include "game/minigames/DataManager.h"
#include "game/minigames/MiniGameUnlockTipPanel.h"
#include "tests/game/core/StrategyFixture.h"

namespace {

using namespace game::minigames;
using game::ShareClass;

class MiniGamesTest : public game_testing::StrategyFixture {
  protected:
    MiniGamesTest() {
        app.scenes().registerScene("Start2",
                                   [](engine::Scene& s) { game::look::maskLayer(s.createNode("Canvas")); });
        app.loadScene("Start2");
    }
};

TEST_F(MiniGamesTest, ALanguageChangeDropsEveryWordCache) {
    subscribeWordCacheReset();
    DataManager::Language = 0;
    DataManager::_wordList = {"CAT"};
    DataManager::_wordListGroup[0] = {"CAT"};
    DataManager::SynonymsList = {{"big", "large"}};
    DataManager::questions = {"Q###A###B###C###D"};
    DataManager::_PicDic["sun_1"] = "sprite";
    ASSERT_FALSE(DataManager::empty());
    ShareClass::setLanguageNow(1);
    EXPECT_TRUE(DataManager::empty());
    // Language was 0 and the new one is 1; -1 is neither, so no language counts as loaded.
    EXPECT_EQ(DataManager::Language, -1);
}

TEST_F(MiniGamesTest, TheUnlockTipWithoutItsPanelOpensNothingAndStaysDue) {
    game::NewCelue::single = &apply(shippedDocument());
    const std::vector<int>& levels = game::NewCelue::single->Unlock_Levels();
    ASSERT_FALSE(levels.empty());
    prefs().setInt("nowL", levels.front() - 2);
    EXPECT_FALSE(MiniGameUnlockTipPanel::Open()) << "not reached yet";
    prefs().setInt("nowL", levels.front() + 5);
    EXPECT_FALSE(MiniGameUnlockTipPanel::Open()) << "reached, but the tip's panel is not in the game";
    EXPECT_FALSE(prefs().hasKey("MiniGameUnlock_0_English")) << "still due once the panel exists";
    EXPECT_EQ(MiniGameUnlockTipPanel::Index, -1);
    EXPECT_TRUE(game::Dialog::OpeningDialogStack.empty());
    ASSERT_NE(game::ShareClass::zhepanl(), nullptr);
    EXPECT_FALSE(game::ShareClass::zhepanl()->activeSelf()) << "no mask for a tip that did not open";
}

}  // namespace
