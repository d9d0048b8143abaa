// The letter wheel: selection rules of a swipe, the swipe curve, key placement and the word preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/TouchArea.h"
#include "game/core/state/ShareClass.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/Game2Scene.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "game/level/ValueParent.h"
#include "game/level/valueKeyarry.h"
#include "game/level/xsTextP.h"
#include "tests/game/level/LevelFixture.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::KeyParent;
using game::ShareClass;

// Three points make two spans, so 2 x 8 points and the starting one give 17. With 0 points per
// span the start alone is left. The last point is calculated, hence the tolerance.
TEST(SwipeCurveTest, APathThroughThreePointsHasEightPointsPerSpan) {
    const std::vector<Vec3> points{{0, 0, 0}, {100, 50, 0}, {200, 0, 0}};
    const auto path = game::GUIBezierPathTool::bezierPathForPoints(points, 8);
    ASSERT_EQ(path.size(), 17u);
    EXPECT_EQ(path.front(), points.front());
    EXPECT_NEAR(path.back().x, 200, 1e-3);
    EXPECT_EQ(game::GUIBezierPathTool::bezierPathForPoints(points, 0).size(), 1u);
}

class WheelTest : public level_testing::LevelTest {
  protected:
    WheelTest() { prefs().setInt("huaciyd", 1); }

    // The level is given twice, so that level 0 has one after it.
    void open(const std::u32string& letters, const std::u32string& words) {
        level_testing::useLevels({{letters, words, U"", U""}, {letters, words, U"", U""}});
        ShareClass::level = 0;
        openBoard();
    }
    // Takes the first key showing the letter, so wheels used with it need distinct letters. A
    // missing letter fails the test and gives the origin.
    Vec2 at(char32_t letter) const {
        for (const auto& k : board().keylist)
            if (k->tvalue() == std::u32string(1, letter))
                return testing_support::TestApp::centerOf(k->node());
        ADD_FAILURE() << "no key";
        return {};
    }
    // Reads the shared list of selected keys in the order they were taken. Letting go empties that
    // list, so call this before pointerUp.
    std::u32string swipe() const {
        std::u32string w;
        for (const auto& k : KeyParent::keys) w += k->tvalue();
        return w;
    }
    game::GUIBezierPath& curve() const { return *game::GUIBezierPath::single; }

    // A wheel of the first `count` letters of the alphabet; its keys' centres in order around the wheel.
    std::vector<Vec2> openWheel(int count) {
        // There are eight letters to draw from, so count must not exceed 8; a larger one would
        // give fewer keys than the mean below divides by.
        const std::u32string letters = std::u32string(U"ABCDEFGH").substr(0, static_cast<std::size_t>(count));
        open(letters, letters);
        std::vector<Vec2> centres;
        Vec2 middle{};
        for (const auto& k : board().keylist) {
            centres.push_back(testing_support::TestApp::centerOf(k->node()));
            middle = middle + centres.back() * (1.f / static_cast<float>(count));
        }
        // The order of keylist need not be the order on the wheel. Sorting by the angle around the
        // mean of the centres makes index i + 1, taken modulo the count, a neighbour of index i.
        std::sort(centres.begin(), centres.end(), [middle](Vec2 a, Vec2 b) {
            return std::atan2(a.y - middle.y, a.x - middle.x) < std::atan2(b.y - middle.y, b.x - middle.x);
        });
        return centres;
    }
    // The letters selected by a straight move from `from` to `to` in small steps.
    std::u32string straightMove(Vec2 from, Vec2 to) {
        app.pointerDown(from);
        // Thirty small steps carry the pointer over whatever lies on the line; a single jump would
        // miss the keys between.
        for (int s = 1; s <= 30; ++s) app.pointerMove(engine::lerp(from, to, static_cast<float>(s) / 30));
        const std::u32string selected = swipe();
        app.pointerUp(to);
        return selected;
    }
    // Finds the key again by position, with a distance under 1 to allow for rounding. The question
    // mark for no key matches no letter of the wheel, so a comparison with it fails.
    std::u32string letterAt(Vec2 centre) const {
        for (const auto& k : board().keylist)
            if ((testing_support::TestApp::centerOf(k->node()) - centre).length() < 1) return k->tvalue();
        return U"?";
    }
};

TEST_F(WheelTest, GoingBackToThePreviousKeyTakesTheLastLetterOff) {
    open(U"ABCD", U"ABC;BCD;ABCD");
    app.pointerDown(at(U'A'));
    app.pointerMove(at(U'B'));
    app.pointerMove(at(U'C'));
    EXPECT_EQ(swipe(), U"ABC");
    EXPECT_EQ(curve().anchorPointsList.size(), 4u) << "three keys and the free end";
    EXPECT_EQ(board().xText->word(), U"ABC");
    clearPlayed();
    // The pointer jumps straight to A without touching B. The touch still plays LetterSelect once,
    // though the selection stays ABC.
    app.pointerMove(at(U'A'));
    EXPECT_EQ(swipe(), U"ABC") << "an earlier key other than the previous one changes nothing";
    EXPECT_EQ(countPlayed("LetterSelect"), 1);
    // B is the key before the last one, C, so touching it takes C off, and the curve keeps two
    // keys and its free end.
    app.pointerMove(at(U'B'));
    EXPECT_EQ(swipe(), U"AB");
    EXPECT_EQ(curve().anchorPointsList.size(), 3u);
    EXPECT_EQ(board().xText->word(), U"AB");
    app.pointerMove(at(U'A'));
    EXPECT_EQ(swipe(), U"A");
    // Letting go clears the keys and the curve, and the single letter leaves no word in the
    // preview.
    app.pointerUp(at(U'A'));
    EXPECT_TRUE(KeyParent::keys.empty());
    EXPECT_TRUE(curve().anchorPointsList.empty());
    EXPECT_FALSE(board().xText->str.has_value()) << "a one-letter word is dropped";
}

TEST_F(WheelTest, OneKeyAndTheFingerMakeAStraightLineOfFiftyPoints) {
    open(U"ABCD", U"ABC;BCD;ABCD");
    app.pointerDown(at(U'A'));
    // Halfway between two keys the finger is on neither, so the line runs from A to a free end.
    app.pointerMove((at(U'A') + at(U'C')) * 0.5f);
    const auto& points = curve().lineRenderer->points();
    ASSERT_EQ(points.size(), 50u);
    const Vec2 a = points.front(), b = points.back();
    for (const Vec2& p : points) {
        // The cross product divided by the length of the line is the point's distance from it, so
        // each of the 50 points may stray by half a unit at most.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        EXPECT_NEAR(cross / (b - a).length(), 0, 0.5f);
    }
    app.pointerUp(at(U'A'));
}

TEST_F(WheelTest, AFiveLetterWordShowsFiveTilesNinetyApart) {
    open(U"ABCDE", U"ABC;ABCDE");
    app.pointerDown(at(U'A'));
    // Each move jumps straight onto the next key, so the word is ABCDE wherever the keys were
    // placed.
    for (char32_t c : std::u32string(U"BCDE")) app.pointerMove(at(c));
    game::xsTextP& preview = *board().xText;
    ASSERT_EQ(preview.now.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(
            preview.now[i]->rect().anchoredPosition().x - preview.now[i - 1]->rect().anchoredPosition().x,
            90);
    // With five tiles the third is the middle one and stays at lp.x, so the outer ones stand 180
    // to either side.
    EXPECT_FLOAT_EQ(preview.now[2]->rect().anchoredPosition().x, preview.lp.x);
    EXPECT_FLOAT_EQ(preview.rect->rect().sizeDelta().x, 480);
    app.pointerUp(at(U'E'));
}

// The touch box keeps the look's size (130 with seven keys, else 190) unless that reaches more than
// 0.7 of the way to a neighbour: 240 apart with six keys, 183.7 with eight (radius 240).
TEST_F(WheelTest, KeysFitTheirCountAndTiltOppositeToTheirBadge) {
    // Six keys give 0.7 x 240 = 168 and eight give 0.7 x 183.7 = 128.58, both below 190. Five
    // stand about 282 apart, which would allow 197, so the look's 190 holds.
    for (const auto& [letters, scale, box] : {std::tuple{std::u32string(U"ABC"), 0.95f, 190.f},
                                              std::tuple{std::u32string(U"ABCDE"), 0.95f, 190.f},
                                              std::tuple{std::u32string(U"ABCDEF"), 0.95f, 168.f},
                                              std::tuple{std::u32string(U"ABCDEFG"), 0.9f, 130.f},
                                              std::tuple{std::u32string(U"ABCDEFGH"), 0.95f, 128.58f}}) {
        SCOPED_TRACE(letters.size());
        open(letters, letters);
        ASSERT_EQ(board().keylist.size(), letters.size());
        for (const auto& k : board().keylist) {
            auto& themed = static_cast<game::Kthemes&>(*k);
            EXPECT_FLOAT_EQ(themed.body->rect().localScale().x, scale);
            EXPECT_NEAR(themed.box2d->boxSize().x, box, 0.01f);
            EXPECT_EQ(themed.box2d->boxSize().y, themed.box2d->boxSize().x);
            // The tilt is a whole number of degrees from -10 to 9. The badge turns by the same
            // amount the other way, so the two add up to zero.
            const float tilt = k->node().rect().localRotation();
            EXPECT_EQ(tilt, std::round(tilt));
            EXPECT_GE(tilt, -10);
            EXPECT_LE(tilt, 9);
            EXPECT_FLOAT_EQ(k->badge()->rect().localRotation(), -tilt);
        }
    }
}

// Whatever the keys' tilt: a move to a neighbour or across the wheel takes no key on the way; with
// five or six keys neither does a move to the key after next, whose line passes 166 or 120 from the
// centre of the key between (its face reaches 81).
TEST_F(WheelTest, StraightMovesSelectOnlyTheKeysOnTheirLine) {
    for (int count = 3; count <= 8; ++count) {
        SCOPED_TRACE(count);
        const std::vector<Vec2> wheel = openWheel(count);
        // Half the count leads to the opposite key, or nearly so with an odd count: 4 steps with
        // eight keys, 3 with seven. With three keys both entries are 1, so the same moves run
        // twice.
        std::vector<int> steps{1, count / 2};
        // With seven or eight keys the line to the key after next passes only about 90 or 70 from
        // the key between, so those counts are left out.
        if (count == 5 || count == 6) steps.push_back(2);
        for (int i = 0; i < count; ++i)
            for (int step : steps) {
                const Vec2 from = wheel[static_cast<std::size_t>(i)];
                const Vec2 to = wheel[static_cast<std::size_t>((i + step) % count)];
                // The exact two-letter string fails on a key taken along the way as well as on an
                // end that was not selected.
                EXPECT_EQ(straightMove(from, to), letterAt(from) + letterAt(to))
                    << "keys " << step << " apart";
            }
    }
}

// Neighbouring keys' touch areas do not overlap: a press between two keys, nearer one of them, never
// selects the other (with eight keys 190-unit boxes would, 183.7 apart).
TEST_F(WheelTest, APressBetweenNeighboursNeverTakesTheFartherKey) {
    for (int count = 3; count <= 8; ++count) {
        SCOPED_TRACE(count);
        const std::vector<Vec2> wheel = openWheel(count);
        for (int i = 0; i < count; ++i) {
            const Vec2 a = wheel[static_cast<std::size_t>(i)];
            const Vec2 b = wheel[static_cast<std::size_t>((i + 1) % count)];
            for (int s = 1; s < 20; ++s) {
                // The midpoint is equally far from both keys, so neither is the farther one.
                if (s == 10) continue;
                const Vec2 at = engine::lerp(a, b, static_cast<float>(s) / 20);
                app.pointerDown(at);
                const std::u32string selected = swipe();
                app.pointerUp(at);
                // An empty selection is accepted, since the boxes may leave a gap. With eight keys
                // they reach about 64 from each centre, short of the 92 halfway.
                if (!selected.empty()) {
                    // Below 10 the press is nearer to a, above it nearer to b.
                    EXPECT_EQ(selected, letterAt(s < 10 ? a : b)) << s << "/20 of the way";
                }
            }
        }
    }
}

TEST_F(WheelTest, ATouchOnAKeyInFlightDropsTheSwipe) {
    level_testing::useLevels({{U"ABCD", U"ABC;BCD", U"", U""}, {U"ABCD", U"ABC;BCD", U"", U""}});
    ShareClass::level = 0;
    // The scene is loaded and stepped by hand to catch the keys before they land; the check of
    // shuffleflag makes sure the touch really meets a moving key.
    app.loadScene("Game2");
    app.step(0.75);  // the keys have begun their flight
    KeyParent& key = *board().keylist.front();
    ASSERT_TRUE(key.shuffleflag);
    app.pointerDown(testing_support::TestApp::centerOf(key.node()));
    EXPECT_TRUE(KeyParent::keys.empty());
    app.pointerUp(testing_support::TestApp::centerOf(key.node()));
    EXPECT_FALSE(board().xText->str.has_value());
}

TEST_F(WheelTest, TheNextLevelReusesTheCellsAndKeysOfThePool) {
    // The second level needs less than the first, 3 keys after 4 and 6 cells after 10, so the pool
    // already holds enough.
    level_testing::useLevels({{U"ABCD", U"ABC;BCD;ABCD", U"", U""}, {U"ABC", U"ABC;CAB", U"", U""}});
    ShareClass::level = 0;
    openBoard();
    engine::Node& cells = *board().vkarry->valuePanl;
    engine::Node& keys = *board().vkarry->keyPanl;
    // Counted before the first level is played. Equal counts afterwards show that the next level
    // neither added nor removed nodes.
    const std::size_t cellNodes = cells.childCount(), keyNodes = keys.childCount();
    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(cells.childCount(), cellNodes);
    EXPECT_EQ(keys.childCount(), keyNodes);
    // The first level filled its cells, so a reused one must be set back to empty with its star
    // mark hidden, or old state would show in the new level.
    for (const auto& row : board().valuearr)
        for (const auto& cell : row) {
            EXPECT_EQ(cell->Vtype, game::ValueParent::kEmpty);
            EXPECT_FALSE(cell->xingpanl->activeSelf());
        }
}

}  // namespace
