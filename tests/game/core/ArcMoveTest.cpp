// The flying icon: its curve, its flight time at different speeds, the swell and its removal.
#include <gtest/gtest.h>

#include "game/core/widgets/ArcMove.h"
#include "tests/game/core/WidgetTestFixture.h"

namespace {

using game::ArcMove;

// The curve is a quadratic Bezier with one control point. A target higher than the start puts that
// point at the start's x and the target's y; a target level with the start or below it takes the
// target's x and the start's y.
TEST(ArcMoveCurve, RisesStraightFirstWhenTheTargetIsAboveAndRunsAcrossFirstOtherwise) {
    EXPECT_EQ(ArcMove::controlPoint({100, 200}, {500, 1800}), (engine::Vec3{100, 1800, 0}));
    EXPECT_EQ(ArcMove::controlPoint({500, 1800}, {100, 200}), (engine::Vec3{100, 1800, 0}));
    EXPECT_EQ(ArcMove::controlPoint({100, 200}, {500, 200}), (engine::Vec3{500, 200, 0}));
    const engine::Vec3 p = ArcMove::controlPoint({0, 0}, {400, 800});
    EXPECT_EQ(ArcMove::pointAt({0, 0}, p, {400, 800}, 0), (engine::Vec2{0, 0}));
    EXPECT_EQ(ArcMove::pointAt({0, 0}, p, {400, 800}, 1), (engine::Vec2{400, 800}));
    // Halfway, the weights are 0.25, 0.5 and 0.25. With p at (0, 800), x is 0.25 * 400 = 100 and y
    // is 0.5 * 800 + 0.25 * 800 = 600.
    EXPECT_EQ(ArcMove::pointAt({0, 0}, p, {400, 800}, 0.5f), (engine::Vec2{100, 600}));
}

class ArcMoveTest : public game_testing::WidgetTest {
  protected:
    ArcMove& icon(float speed, bool isbig = false) {
        engine::Node& n = box("coin", {-340, -760}, {80, 80});
        auto& move = n.addBehaviour<ArcMove>();
        move.speed = speed;
        move.isbig = isbig;
        move.size = 160;
        move.end = {900, 1700};
        return move;
    }
    // Frames until the icon is gone, in seconds.
    double flight(ArcMove& move) {
        // The Ref turns empty once the icon is destroyed, which ends the loop. The cap of 5
        // seconds keeps an icon that stays alive from hanging the test.
        engine::Ref<ArcMove> alive(&move);
        double t = 0;
        while (alive && t < 5) {
            app.frame();
            t += testing_support::TestApp::kDelta;
        }
        return t;
    }
};

TEST_F(ArcMoveTest, AFlightLastsHalfASecondAtSpeedOneAndAQuarterAtSpeedTwo) {
    const double frame = testing_support::TestApp::kDelta;
    EXPECT_NEAR(flight(icon(1)), 0.5, 1.5 * frame);
    EXPECT_NEAR(flight(icon(2)), 0.25, 1.5 * frame);
}

TEST_F(ArcMoveTest, TheIconFollowsTheCurveFromWhereItStarted) {
    ArcMove& move = icon(1);
    app.frame();
    const engine::Vec2 from = move.startPos;
    EXPECT_NEAR(from.x, 200, 1e-3);  // world position of the box centre
    EXPECT_NEAR(from.y, 200, 1e-3);
    EXPECT_EQ(move.p, (engine::Vec3{200, 1700, 0}));
    for (int i = 0; i < 10; ++i) app.frame();
    const engine::Vec3 at = move.node().rect().worldPosition();
    const engine::Vec2 expected = ArcMove::pointAt(from, move.p, move.end, move.time);
    EXPECT_NEAR(at.x, expected.x, 1e-2);
    EXPECT_NEAR(at.y, expected.y, 1e-2);
    // The control point stands straight above the start, so x gains 700 * t * t while y gains 1500
    // * (2t - t * t).
    EXPECT_LT(at.x - from.x, at.y - from.y);  // rising more than moving across
}

TEST_F(ArcMoveTest, OnlyABigIconSwellsAndDisablingRemovesIt) {
    ArcMove& plain = icon(0.5f);
    ArcMove& big = icon(0.5f, true);
    // At speed 0.5 a flight takes one second, so this stops halfway, where the swell is close to
    // its full factor of 2.
    app.step(0.5);
    EXPECT_FLOAT_EQ(plain.node().rect().localScale().x, 1);
    EXPECT_NEAR(big.scal, 2, 1e-5);  // size 160 over a height of 80
    EXPECT_NEAR(big.node().rect().localScale().x, 2, 0.05);
    engine::Ref<ArcMove> alive(&plain);
    plain.node().setActive(false);
    app.frame();
    EXPECT_FALSE(alive);
}

}  // namespace
