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

}  // namespace
