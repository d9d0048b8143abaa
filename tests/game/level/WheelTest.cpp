// The letter wheel: selection rules of a swipe, the swipe curve, key placement and the word preview.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/ui/LineStrip.h"
#include "engine/ui/TouchArea.h"
#include "game/core/ShareClass.h"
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

    void open(const std::u32string& letters, const std::u32string& words) {
        level_testing::useLevels({{letters, words, U"", U""}, {letters, words, U"", U""}});
        ShareClass::level = 0;
        openBoard();
    }
    Vec2 at(char32_t letter) const {
        for (const auto& k : board().keylist)
            if (k->tvalue() == std::u32string(1, letter))
                return testing_support::TestApp::centerOf(k->node());
        ADD_FAILURE() << "no key";
        return {};
    }
    std::u32string swipe() const {
        std::u32string w;
        for (const auto& k : KeyParent::keys) w += k->tvalue();
        return w;
    }
    game::GUIBezierPath& curve() const { return *game::GUIBezierPath::single; }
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
    app.pointerMove(at(U'A'));
    EXPECT_EQ(swipe(), U"ABC") << "an earlier key other than the previous one changes nothing";
    EXPECT_EQ(countPlayed("LetterSelect"), 1);
    app.pointerMove(at(U'B'));
    EXPECT_EQ(swipe(), U"AB");
    EXPECT_EQ(curve().anchorPointsList.size(), 3u);
    EXPECT_EQ(board().xText->word(), U"AB");
    app.pointerMove(at(U'A'));
    EXPECT_EQ(swipe(), U"A");
    app.pointerUp(at(U'A'));
    EXPECT_TRUE(KeyParent::keys.empty());
    EXPECT_TRUE(curve().anchorPointsList.empty());
    EXPECT_FALSE(board().xText->str.has_value()) << "a one-letter word is dropped";
}

TEST_F(WheelTest, OneKeyAndTheFingerMakeAStraightLineOfFiftyPoints) {
    open(U"ABCD", U"ABC;BCD;ABCD");
    app.pointerDown(at(U'A'));
    app.pointerMove((at(U'A') + at(U'C')) * 0.5f);
    const auto& points = curve().lineRenderer->points();
    ASSERT_EQ(points.size(), 50u);
    const Vec2 a = points.front(), b = points.back();
    for (const Vec2& p : points) {
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        EXPECT_NEAR(cross / (b - a).length(), 0, 0.5f);
    }
    app.pointerUp(at(U'A'));
}

TEST_F(WheelTest, AFiveLetterWordShowsFiveTilesNinetyApart) {
    open(U"ABCDE", U"ABC;ABCDE");
    app.pointerDown(at(U'A'));
    for (char32_t c : std::u32string(U"BCDE")) app.pointerMove(at(c));
    game::xsTextP& preview = *board().xText;
    ASSERT_EQ(preview.now.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(
            preview.now[i]->rect().anchoredPosition().x - preview.now[i - 1]->rect().anchoredPosition().x,
            90);
    EXPECT_FLOAT_EQ(preview.now[2]->rect().anchoredPosition().x, preview.lp.x);
    EXPECT_FLOAT_EQ(preview.rect->rect().sizeDelta().x, 480);
    app.pointerUp(at(U'E'));
}

TEST_F(WheelTest, KeysFitTheirCountAndTiltOppositeToTheirBadge) {
    for (const auto& [letters, scale, box] : {std::tuple{std::u32string(U"ABCDEFG"), 0.9f, 130.f},
                                              std::tuple{std::u32string(U"ABCDEF"), 0.95f, 190.f}}) {
        open(letters, letters);
        ASSERT_EQ(board().keylist.size(), letters.size());
        for (const auto& k : board().keylist) {
            auto& themed = static_cast<game::Kthemes&>(*k);
            EXPECT_FLOAT_EQ(themed.body->rect().localScale().x, scale);
            EXPECT_FLOAT_EQ(themed.box2d->boxSize().x, box);
            const float tilt = k->node().rect().localRotation();
            EXPECT_EQ(tilt, std::round(tilt));
            EXPECT_GE(tilt, -10);
            EXPECT_LE(tilt, 9);
            EXPECT_FLOAT_EQ(k->badge()->rect().localRotation(), -tilt);
        }
    }
}

TEST_F(WheelTest, ATouchOnAKeyInFlightDropsTheSwipe) {
    level_testing::useLevels({{U"ABCD", U"ABC;BCD", U"", U""}, {U"ABCD", U"ABC;BCD", U"", U""}});
    ShareClass::level = 0;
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
    level_testing::useLevels({{U"ABCD", U"ABC;BCD;ABCD", U"", U""}, {U"ABC", U"ABC;CAB", U"", U""}});
    ShareClass::level = 0;
    openBoard();
    engine::Node& cells = *board().vkarry->valuePanl;
    engine::Node& keys = *board().vkarry->keyPanl;
    const std::size_t cellNodes = cells.childCount(), keyNodes = keys.childCount();
    EXPECT_EQ(playLevel(), 0);
    EXPECT_EQ(cells.childCount(), cellNodes);
    EXPECT_EQ(keys.childCount(), keyNodes);
    for (const auto& row : board().valuearr)
        for (const auto& cell : row) {
            EXPECT_EQ(cell->Vtype, game::ValueParent::kEmpty);
            EXPECT_FALSE(cell->xingpanl->activeSelf());
        }
}

}  // namespace
