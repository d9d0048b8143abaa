// The sliced progress image (the toolkit's own) and the ring outline, through the game's names.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UIMesh.h"
#include "game/core/widgets/CircleOutline.h"
#include "game/core/widgets/SlicedFilledImage.h"

namespace {

using Quad = game::SlicedFilledImage::Quad;

// A 400-unit bar at x = -200 with borders 40 and 60, a 200-unit sprite and inner u 0.2 .. 0.7.
std::vector<Quad> quads(float f, float left = 40, float right = 60) {
    return game::SlicedFilledImage::fillQuads(-200, 400, left, right, f, 200, 0.2f, 0.7f);
}

TEST(SlicedFilledImageQuads, BelowTheLeftBorderOneQuadShowsPartOfTheEnd) {
    auto q = quads(0);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FLOAT_EQ(q[0].x0, -200);
    EXPECT_FLOAT_EQ(q[0].x1, -200);  // zero width
    q = quads(0.05f);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FLOAT_EQ(q[0].x1, -180);
    EXPECT_FLOAT_EQ(q[0].u1, 20.f / 200);
}

TEST(SlicedFilledImageQuads, InTheMiddleTwoQuadsAndNearTheEndThree) {
    auto q = quads(0.5f);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[0].x1, -160);
    EXPECT_FLOAT_EQ(q[1].x0, -160);
    EXPECT_FLOAT_EQ(q[1].x1, 0);
    EXPECT_FLOAT_EQ(q[1].u0, 0.2f);
    EXPECT_FLOAT_EQ(q[1].u1, 0.7f);
    q = quads(1);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[2].x0, 140);  // W - R
    EXPECT_FLOAT_EQ(q[2].x1, 200);
    EXPECT_FLOAT_EQ(q[2].u0, 0.7f);
    EXPECT_FLOAT_EQ(q[2].u1, 0.7f + 60.f / 200);
    q = quads(0.9f);  // R > (1 - f) W
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[1].x1, 100);
    EXPECT_FLOAT_EQ(q[2].u1, 0.7f + 20.f / 200);
}

TEST(SlicedFilledImageQuads, BordersWiderThanTheBarShrinkInProportion) {
    auto q = game::SlicedFilledImage::fillQuads(0, 100, 120, 80, 1, 200, 0.2f, 0.7f);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[0].x1, 60);
    EXPECT_FLOAT_EQ(q[2].x0, 60);
}

TEST(CircleOutlineRings, CopiesSpreadRoundRingsThatInterleave) {
    game::CircleOutline outline;
    EXPECT_EQ(outline.circleCount(), 2);
    EXPECT_EQ(outline.firstSample(), 4);
    EXPECT_EQ(outline.sampleIncrement(), 2);
    EXPECT_EQ(outline.copyCount(), 4 + 6);
    outline.setCircleCount(0);
    outline.setFirstSample(1);
    outline.setSampleIncrement(0);
    EXPECT_EQ(outline.circleCount(), 1);
    EXPECT_EQ(outline.firstSample(), 2);
    EXPECT_EQ(outline.sampleIncrement(), 1);

    game::CircleOutline rings;
    rings.effectDistance = {4, 4};
    engine::UIMesh mesh;
    mesh.addRect({0, 0}, {1, 1}, {0, 0}, {1, 1}, {});
    rings.modifyMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u * 11);
    // The first copy: ring 1 of 2, odd, so half a step (45 degrees) round at distance 2.
    const float d = 2 * std::cos(std::numbers::pi_v<float> / 4);
    EXPECT_NEAR(mesh.vertices[0].position.x, d, 1e-4);
    EXPECT_NEAR(mesh.vertices[0].position.y, d, 1e-4);
    // Ring 2 (even) starts at angle 0 at the full distance.
    EXPECT_NEAR(mesh.vertices[16].position.x, 4, 1e-4);
    EXPECT_NEAR(mesh.vertices[16].position.y, 0, 1e-4);
}

}  // namespace
