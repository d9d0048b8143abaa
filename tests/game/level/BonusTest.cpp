// Bonus words: the lifetime count's reward stages and the level's found list.
#include <gtest/gtest.h>

#include "engine/io/Preferences.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "game/level/Bonus.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using game::BonusRewardManager;
using game::ShareClass;

// Sets the two stored counters directly, so a stage can be tested without finding the words that
// lead to it.
class BonusTest : public level_testing::LevelTest {
  protected:
    void counts(int found, int collected) {
        prefs().setInt(ShareClass::COLLECTEDBONUS(), found);
        prefs().setInt(ShareClass::BONUSREWARDSTAGE(), collected);
    }
    static void heard() { ++collects; }
    // Static because the listener is a plain function without a fixture object. It therefore keeps
    // its value between tests and is set to 0 before use.
    static inline int collects = 0;
};

TEST_F(BonusTest, StagesFollowTheLifetimeCount) {
    struct Case {
        int found, collected;
        int stage;
        bool collectable;
        int coins, goal, progress, reward;
    };
    // The goals run 5, 10, 20, 30, each counted from the end of the one before. 34 found words use
    // up 5 + 10 and leave 19 of 20; the 35th completes stage 3. `coins` belongs to the next stage
    // to collect and `reward` to the one in progress, so with 15 found and 1 collected they are 15
    // and 20.
    const Case cases[] = {
        {4, 0, 0, false, 10, 5, 4, 10},  {5, 0, 1, true, 10, 10, 0, 15},    {15, 0, 2, true, 10, 20, 0, 20},
        {15, 1, 2, true, 15, 20, 0, 20}, {34, 2, 2, false, 20, 20, 19, 20}, {35, 2, 3, true, 20, 30, 0, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.found) + " found, " + std::to_string(c.collected) + " collected");
        counts(c.found, c.collected);
        EXPECT_EQ(BonusRewardManager::getRewardStage(), c.stage);
        EXPECT_EQ(BonusRewardManager::isLastStage(), c.collectable);
        EXPECT_EQ(BonusRewardManager::EnableRewordCoinNum(), c.coins);
        EXPECT_EQ(BonusRewardManager::currentGoal(), c.goal);
        EXPECT_EQ(BonusRewardManager::currentjindu(), c.progress);
        EXPECT_EQ(BonusRewardManager::GetCurrentBonusReward(), c.reward);
    }
}

TEST_F(BonusTest, TheFifthBonusWordMakesARewardCollectable) {
    collects = 0;
    game::EventManager::StartListening("BonusCollect", &BonusTest::heard);
    counts(4, 0);
    BonusRewardManager::AddFoundBonus();
    EXPECT_EQ(BonusRewardManager::GetCollectedBonusNum(), 5);
    EXPECT_EQ(collects, 1);
    // Collecting brings the collected count level with the one stage reached, so nothing is left
    // to collect and the next goal is 10.
    BonusRewardManager::AddReachedBonusStage();
    EXPECT_EQ(BonusRewardManager::currentStageGoal(), 10);
    EXPECT_FALSE(BonusRewardManager::isLastStage());
}

TEST_F(BonusTest, ALevelKeepsItsFoundBonusWordsAndAReplayHasNone) {
    prefs().setInt("huaciyd", 1);
    level_testing::useLevels(
        {{U"STAR", U"ART;RAT", U"TAR;ARTS", U""}, {U"STAR", U"ART;RAT", U"TAR;ARTS", U""}});
    ShareClass::level = 0;
    game::GameScene& game = openBoard();
    // The result is 1 for an extra word found now, 2 for one already found and 0 for a word not in
    // the level's extra list. Only the first case adds to the stored list, which therefore holds
    // TAR once.
    EXPECT_EQ(game.ep->containtype(U"TAR"), 1);
    EXPECT_EQ(game.ep->containtype(U"TAR"), 2);
    EXPECT_EQ(game.ep->containtype(U"STAR"), 0);
    EXPECT_EQ(prefs().getString(ShareClass::EWKEY()), "TAR");
    // Left and opened again: the found word comes back as a label.
    openBoard();
    EXPECT_EQ(game::Epanl::Ewnum, 1);
    // Asks board() again, because `game` refers to the board that was opened first.
    EXPECT_EQ(board().ep->containtype(U"TAR"), 2);
    EXPECT_EQ(board().ep->dangq.size(), 1u);
    // A replayed level has no extra words.
    prefs().setInt(ShareClass::FINISHNUM(), 1);
    openBoard();
    EXPECT_EQ(board().ep->containtype(U"ARTS"), 0);
}

}  // namespace
