// The word tree's leaves total, derived from the finished count of the language and mode.
#include <gtest/gtest.h>

#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"
#include "game/level/suye.h"
#include "tests/game/core/GameTestFixture.h"

namespace {

using game::ShareClass;
using game::suye;

// What one level earns, by its 0-based index.
int leavesOfLevel(int index) {
    if (index < 10) return 2;
    if (index < 35) return 3;
    if (index < 195) return 4;
    if (index < 435) return 6;
    if (index < 955) return 8;
    return 10;
}

TEST(WordTree, TheTotalIsTheSumOfEveryFinishedLevelsLeaves) {
    int sum = 0;
    for (int finished = 0; finished <= 1200; ++finished) {
        EXPECT_EQ(suye::leavesFor(finished), sum) << finished << " finished levels";
        sum += leavesOfLevel(finished);
    }
    EXPECT_EQ(suye::leavesFor(-3), 0) << "a damaged count earns nothing";
}

class WordTreeTest : public game_testing::GameTest {};

TEST_F(WordTreeTest, TheTotalFollowsTheLanguageAndTheMode) {
    prefs().setInt(ShareClass::FINISHNUM(), 40);
    EXPECT_EQ(suye::getTreeNum(), 115);
    ShareClass::isCrossGame = true;
    EXPECT_EQ(suye::getTreeNum(), 0) << "no crossword level finished";
    prefs().setInt(ShareClass::FINISHNUM(), 5);
    EXPECT_EQ(suye::getTreeNum(), 10);
    ShareClass::isCrossGame = false;
    ShareClass::languenow = game::lang::German;
    EXPECT_EQ(suye::getTreeNum(), 0);
}

TEST(WordTree, StagesBeginAtTheirTotals) {
    const std::pair<int, int> cases[] = {{0, 1},  {1, 1},      {2, 2},      {79, 5},     {80, 6},
                                         {99, 6}, {16785, 18}, {51784, 18}, {51785, 19}, {900000, 19}};
    for (const auto& [total, stage] : cases) EXPECT_EQ(suye::stageOf(total), stage) << total;
    EXPECT_EQ(suye::leavesOf(9), 2);
    EXPECT_EQ(suye::leavesOf(10), 3);
    EXPECT_EQ(suye::leavesOf(954), 8);
    EXPECT_EQ(suye::leavesOf(955), 10);
}

TEST_F(WordTreeTest, AFinishedLevelIsCountedOncePerMode) {
    // The count already holds level 4 when the tree first wakes on its panel: no second count.
    prefs().setInt(ShareClass::FINISHNUM(), 5);
    EXPECT_EQ(suye::addLevel(4), 0);
    EXPECT_EQ(suye::num, 10);
    // A tree computed before the level was booked takes its leaves once.
    prefs().setInt(ShareClass::FINISHNUM(), 6);
    EXPECT_EQ(suye::addLevel(5), 2);
    EXPECT_EQ(suye::addLevel(5), 0);
    EXPECT_EQ(suye::num, 12);
    // Crossword leaves go to the crossword total, never onto the connect one.
    ShareClass::isCrossGame = true;
    prefs().setInt(ShareClass::FINISHNUM(), 1);
    EXPECT_EQ(suye::addLevel(0), 0);
    EXPECT_EQ(suye::num, 2);
    ShareClass::isCrossGame = false;
    EXPECT_EQ(suye::GetGrownum(), suye::stageOf(12));
}

TEST_F(WordTreeTest, TheTopStagesKeepTheBarFinite) {
    prefs().setInt(ShareClass::FINISHNUM(), 5000);  // total 46785: stage 18
    suye::Refresh();
    EXPECT_EQ(suye::GetGrownum(), 18);
    EXPECT_EQ(suye::nextlznum(), 0);
    EXPECT_EQ(suye::lznum(), 51785 - 16785);
    prefs().setInt(ShareClass::FINISHNUM(), 6000);
    suye::Refresh();
    EXPECT_EQ(suye::GetGrownum(), 19);
    EXPECT_EQ(suye::lznum(), 35000);
    EXPECT_EQ(suye::lnum(), 35000);
}

}  // namespace
