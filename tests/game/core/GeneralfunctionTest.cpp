// The board service's parts that use game state: the word sort and the end-of-language test.
#include <gtest/gtest.h>

#include "game/core/widgets/Generalfunction.h"
#include "tests/game/core/WordDataFixture.h"

namespace {

using game::ShareClass;

using GeneralfunctionTest = wordtest::WordDataTest;

TEST_F(GeneralfunctionTest, FinishedPlayNeedsTheFinishedCountAtTheLevelCount) {
    ShareClass::languenow = 15;  // 485 levels
    const game::Generalfunction& gf = game::Generalfunction::instance();
    prefs().setInt("Russianfinishnum", 484);
    prefs().setInt("RussianNowL", 484);
    EXPECT_FALSE(gf.isfinishPlay());
    prefs().setInt("Russianfinishnum", 485);
    EXPECT_TRUE(gf.isfinishPlay());
    prefs().setInt("RussianNowL", 483);
    EXPECT_FALSE(gf.isfinishPlay());
}

TEST_F(GeneralfunctionTest, WordSortByLengthThenLinguisticOrder) {
    std::vector<std::u32string> words = {U"EBB", U"ÉAT", U"TO", U"APPLE", U"ZED", U"AB", U"ÄAA"};
    game::Generalfunction::cipaixu(words);
    // By code points "ZED" < "ÄAA" < "ÉAT"; the linguistic order sorts accents with their base letter.
    EXPECT_EQ(words, (std::vector<std::u32string>{U"AB", U"TO", U"ÄAA", U"ÉAT", U"EBB", U"ZED", U"APPLE"}));
}

}  // namespace
