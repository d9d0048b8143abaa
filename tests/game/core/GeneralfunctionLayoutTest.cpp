// Answer-row layout, crossword grid and wheel positions, with the numbers the board relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/widgets/Generalfunction.h"

namespace {

using engine::Vec2;
using game::Generalfunction;

constexpr float kTolerance = 0.01f;

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

class LayoutTest : public ::testing::Test {
  protected:
    // The area is static and some tests change it, so it is set again before each one. A margin of
    // 110 goes off both sides: 900 - 110 = 790 and 700 - 110 = 590.
    void SetUp() override {
        // The board passes 900 x 700 for a 790 x 590 answer area.
        Generalfunction::setPanV(900, 700);
    }
    // One shared instance: `position` and `vnum` carry over from test to test, so a wheel test
    // calls InitPosition first.
    Generalfunction& gf = Generalfunction::instance();
};

TEST_F(LayoutTest, SetPanVKeepsMargins) {
    EXPECT_FLOAT_EQ(Generalfunction::panx, 790);
    EXPECT_FLOAT_EQ(Generalfunction::pany, 590);
}

TEST_F(LayoutTest, NineWordsChooseTwoWidthBoundColumns) {
    const std::vector<int> lengths{3, 3, 3, 4, 4, 5, 5, 6, 7};

    // Box size per column count, as the column choice weighs them.
    const auto sizeFor = [&](int c) {
        // A box must fit both ways, so the tighter of the height and width limits counts, and the
        // column count with the largest box wins. For two columns that is min(95.16, 64.23) =
        // 64.23, more than 53.64 for one column and 46.47 for three.
        return std::min(590 / Generalfunction::rowUnit(9, c), 790 / Generalfunction::ClumuUnit(lengths, c));
    };
    EXPECT_NEAR(sizeFor(1), 53.64f, kTolerance);
    EXPECT_NEAR(sizeFor(2), 64.23f, kTolerance);
    EXPECT_NEAR(sizeFor(3), 46.47f, kTolerance);
    EXPECT_NEAR(590 / Generalfunction::rowUnit(9, 2), 95.16f, kTolerance);
    EXPECT_NEAR(Generalfunction::ClumuUnit(lengths, 2), 12.3f, 1e-4f);

    const game::AnswerLayout layout = gf.initValue(lengths);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_NEAR(layout.size, 64.23f, kTolerance);
    ASSERT_EQ(layout.rows.size(), 9u);
    // Nine words in two columns make five rows, so words 0 to 4 fill the first column and 5 to 8
    // the second, at the same heights.
    const float firstColumnY[] = {-126.61f, -240.81f, -355.00f, -469.19f, -583.39f};
    for (std::size_t i = 0; i < 5; ++i)
        expectNear(layout.rows[i][0], {92.11f, firstColumnY[i]}, "first column");
    for (std::size_t i = 5; i < 9; ++i)
        expectNear(layout.rows[i][0], {393.98f, firstColumnY[i - 5]}, "second");
    // Boxes of a row step by 1.1 box sides to the right.
    for (std::size_t i = 0; i < 9; ++i) {
        ASSERT_EQ(layout.rows[i].size(), static_cast<std::size_t>(lengths[i]));
        // For a word of four letters the last box lies 3 x 1.1 x 64.23, about 212 units, to the
        // right of the first.
        expectNear(layout.rows[i].back(),
                   layout.rows[i][0] + Vec2{1.1f * layout.size * static_cast<float>(lengths[i] - 1), 0},
                   "step");
    }
}

// With so few words the height limits the box: 590 / 3.5 = 168.57. Each word is centred by itself,
// so the four-letter word starts 92.71, half a box step, further left than the three-letter one.
// The rows stand 590 / 3 = 196.67 apart.
TEST_F(LayoutTest, TwoWordsUseOneColumnWithCappedBoxesAndTheirOwnRows) {
    const std::vector<int> lengths{3, 4};
    const game::AnswerLayout layout = gf.initValue(lengths);
    EXPECT_EQ(layout.columns, 1);
    EXPECT_NEAR(layout.size, 590 / 3.5f, kTolerance);
    EXPECT_NEAR(layout.size, 168.57f, kTolerance);
    expectNear(layout.rows[0][0], {269.57f, -256.67f}, "word 0");
    expectNear(layout.rows[1][0], {176.86f, -453.33f}, "word 1");
}

// Four words never leave one column, whatever the widths; five may use up to five.
TEST_F(LayoutTest, ColumnCandidatesByWordCount) {
    Generalfunction::setPanV(3000 + 110, 200 + 110);  // wide and low: more rows per column cost most
    float size = 0;
    EXPECT_EQ(gf.GetSizeAndClumn(std::vector<int>{3, 3, 3, 3}, size), 1);
    EXPECT_EQ(gf.GetSizeAndClumn(std::vector<int>{3, 3, 3, 3, 3}, size), 5);
    // Four columns already bring eight words down to two rows. More columns gain no height, and
    // the smallest count wins the tie.
    EXPECT_EQ(gf.GetSizeAndClumn(std::vector<int>(8, 3), size),
              4);  // 5 and 6 columns also give 2 rows: a tie
    // Twelve words still need three rows with five columns; six bring them down to two.
    EXPECT_EQ(gf.GetSizeAndClumn(std::vector<int>(12, 3), size), 6);
}

TEST_F(LayoutTest, NoWordsGiveNoColumnsAndSizeZero) {
    // Starts at 1 so that the 0 written for an empty list can be seen.
    float size = 1;
    EXPECT_EQ(gf.GetSizeAndClumn(std::vector<int>{}, size), 0);
    EXPECT_EQ(size, 0);
    const game::AnswerLayout layout = gf.initValue(std::vector<int>{});
    EXPECT_EQ(layout.columns, 0);
    EXPECT_TRUE(layout.rows.empty());
}

TEST_F(LayoutTest, VpailieStepsAcrossOrDown) {
    const auto across = Generalfunction::Vpailie(3, 10, -20, 50, false);
    const auto down = Generalfunction::Vpailie(3, 10, -20, 50, true);
    ASSERT_EQ(across.size(), 3u);
    // The step is 1.1 x 50 = 55, so the third box is 110 from the first: x goes from 10 to 120, or
    // y from -20 down to -130.
    expectNear(across[2], {120, -20}, "across");
    expectNear(down[2], {10, -130}, "down");
}

game::LevelBean crossLevel() {
    // C A T       "CAT" across at (0, 0), "COW" down from the same C, "TOE" down from the T.
    // O . O
    // W . E
    game::LevelBean level;
    level.columnLength = 3;
    level.rowLength = 3;
    level.words = U"CATOWE";
    // In each item the second number is 0 for across and 1 for down, and the last is the column of
    // the first letter: "TOE" goes down from column 2.
    level.PuzzleItems = {{0, 0, U"CAT", 0}, {0, 1, U"COW", 0}, {0, 1, U"TOE", 2}};
    return level;
}

// Nine letters share two crossings, which leaves seven cells. Cells are numbered as they are first
// met: "CAT" makes 0, 1 and 2, "COW" reuses 0 and adds 3 and 4, and "TOE" reuses 2 and adds 5 and
// 6.
TEST_F(LayoutTest, CrosswordSharesCrossingCellsAndKeepsFileOrder) {
    const game::CrossLayout layout = gf.CrossValue(crossLevel());
    // 3 x 3 grid: 3.2 box units each way; width 790 / 3.2 = 246.9, height 590 / 3.2 = 184.4, cap 145.
    EXPECT_FLOAT_EQ(layout.size, 145);
    EXPECT_EQ(layout.words, (std::vector<std::u32string>{U"CAT", U"COW", U"TOE"}));
    EXPECT_EQ(layout.cells.size(), 7u);
    EXPECT_EQ(layout.rows[0], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(layout.rows[1], (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(layout.rows[2], (std::vector<int>{2, 5, 6}));

    const float s = 145, extent = 3.2f;
    // Half a box to its centre, half of the space left over, then half of the 110 margin. The grid
    // is 3.2 x 145 = 464 wide, so x = 72.5 + 163 + 55 = 290.5 and y = -(72.5 + 63 + 55) = -190.5.
    const Vec2 origin{s / 2 + (790 - extent * s) / 2 + 55, -(s / 2 + (590 - extent * s) / 2 + 55)};
    expectNear(layout.cells[0], origin, "top-left cell");
    expectNear(layout.cells[2], origin + Vec2{2.2f * s, 0}, "top-right cell");
    expectNear(layout.cells[6], origin + Vec2{2.2f * s, -2.2f * s}, "bottom-right cell");
}

TEST_F(LayoutTest, CrosswordBoxesShrinkToTheAreaButNeverExceed145) {
    game::LevelBean wide = crossLevel();
    // Ten boxes and nine gaps of a tenth make 10.9 units, so the box is about 72.5 and well under
    // the cap.
    wide.columnLength = 10;  // 10.9 units across: 790 / 10.9
    EXPECT_NEAR(gf.CrossValue(wide).size, 790 / 10.9f, kTolerance);

    game::LevelBean tiny = crossLevel();
    tiny.columnLength = 1;
    tiny.rowLength = 1;
    tiny.PuzzleItems.clear();
    // A single cell in an area of 4890 each way could be huge, so only the cap can hold it at 145.
    Generalfunction::setPanV(5000, 5000);
    EXPECT_FLOAT_EQ(gf.CrossValue(tiny).size, Generalfunction::kMaxCrossBox);
}

TEST_F(LayoutTest, CrosswordWithoutGridSizeIsEmpty) {
    game::LevelBean broken = crossLevel();
    // A level without columns must give an empty layout, not a size worked out from a zero.
    broken.columnLength = 0;
    const game::CrossLayout layout = gf.CrossValue(broken);
    EXPECT_EQ(layout.size, 0);
    EXPECT_TRUE(layout.cells.empty());
}

// The same points in any order (the wheel shuffles them).
bool samePoints(const std::vector<Vec2>& actual, std::vector<Vec2> expected) {
    if (actual.size() != expected.size()) return false;
    for (const Vec2 p : actual) {
        const auto match = std::find_if(expected.begin(), expected.end(), [&](Vec2 q) {
            return std::abs(p.x - q.x) < kTolerance && std::abs(p.y - q.y) < kTolerance;
        });
        if (match == expected.end()) return false;
        // Each expected point can be matched once only, so a point that occurs twice in `actual`
        // needs two partners. `expected` is passed by value because it is used up here.
        expected.erase(match);
    }
    return true;
}

TEST_F(LayoutTest, WheelPositionsForThreeAndFourKeys) {
    // Three keys at 0, 120 and 240 degrees; four at -90, 0, 90 and 180; all raised by 10.
    const float r = 240, h = 240 * 0.8660254f;
    // For three keys, 240 degrees of spread put the lower two at y = 240 x -0.5 + 10 = -110, with
    // h as their distance to either side. For four, the top is 240 + 10 = 250 and the bottom -240
    // + 10 = -230.
    const std::vector<std::pair<int, std::vector<Vec2>>> cases = {
        {3, {{0, 250}, {h, -110}, {-h, -110}}},
        {4, {{-240, 10}, {0, 250}, {240, 10}, {0, -230}}},
    };
    for (const auto& [count, expected] : cases) {
        gf.InitPosition(count, r);
        EXPECT_EQ(gf.vnum, count);
        EXPECT_TRUE(samePoints(gf.position, expected)) << count << " keys";
    }
}

TEST_F(LayoutTest, ShuffleKeepsThePointsAndReachesEveryOrder) {
    // A fixed seed makes the run repeatable, so the count of orders below cannot change by chance.
    engine::Random::shared().seed(7);
    gf.InitPosition(3, 100);
    const auto points = gf.position;
    std::vector<std::vector<Vec2>> orders;
    for (int i = 0; i < 200; ++i) {
        gf.suiji();
        EXPECT_TRUE(samePoints(gf.position, points));
        // Compares exactly, without a tolerance: a shuffle must move the points and not recompute
        // them, or rounding would make extra orders. If the six orders are equally likely, 200
        // shuffles leave practically no chance of missing one.
        if (std::find(orders.begin(), orders.end(), gf.position) == orders.end())
            orders.push_back(gf.position);
    }
    EXPECT_EQ(orders.size(), 6u);  // all 3! orders turn up
}

}  // namespace
