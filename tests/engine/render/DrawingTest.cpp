#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenRenderer.h"

using namespace engine;

namespace {

void solidQuad(DrawList& list, float x, float y, float w, float h, Color32 c, TextureId t = 0) {
    list.addQuad(t, {x, y, 0, 1, c}, {x, y + h, 0, 0, c}, {x + w, y + h, 1, 0, c}, {x + w, y, 1, 1, c});
}

TEST(DrawList, BatchesByTextureAndClipAndDropsClippedAwayGeometry) {
    DrawList list;
    solidQuad(list, 0, 0, 10, 10, {});
    solidQuad(list, 20, 0, 10, 10, {});
    solidQuad(list, 40, 0, 10, 10, {}, 7);
    list.pushClip({0, 0, 50, 50});
    list.pushClip({40, 40, 100, 100});  // nested: the intersection
    solidQuad(list, 40, 0, 10, 10, {}, 7);
    EXPECT_EQ(list.currentClip(), (ClipRect{40, 40, 10, 10}));
    list.pushClip({500, 500, 10, 10});  // nothing left: not drawn at all
    solidQuad(list, 0, 0, 10, 10, {});
    list.popClip();
    list.popClip();
    list.popClip();
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.commands()[0].indexCount, 12u);
    EXPECT_EQ(list.commands()[1].texture, 7u);
    EXPECT_TRUE(list.commands()[2].clip.has_value());
    EXPECT_EQ(list.triangleCount(), 8u);
}

TEST(OffscreenRenderer, DrawsWithYUpAndHonoursClipRectangles) {
    OffscreenRenderer r(64, 32);
    ASSERT_TRUE(r.ok());
    r.beginFrame({0, 0, 1, 1});
    DrawList list;
    solidQuad(list, 0, 0, 16, 8, {255, 0, 0, 255});  // bottom-left corner in y-up space
    list.pushClip({32, 0, 8, 32});
    solidQuad(list, 24, 0, 40, 32, {0, 255, 0, 255});  // only 32..40 survives the clip
    list.popClip();
    r.draw(list);
    r.endFrame();
    PixelImage img = r.capture();
    EXPECT_EQ(img.at(4, 30), (Color32{255, 0, 0, 255}));  // near the bottom row of the image
    EXPECT_EQ(img.at(4, 2), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(img.at(36, 16), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(img.at(28, 16), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(img.at(50, 16), (Color32{0, 0, 255, 255}));
}

// Slices of a sliced image meet at fractional pixels; copied one by one they must not leave a gap
// where the clear colour shows through.
TEST(OffscreenRenderer, AdjacentQuadsAtFractionalEdgesLeaveNoGap) {
    OffscreenRenderer r(64, 16);
    PixelImage white(4, 4, {255, 255, 255, 255});
    TextureId t = r.createTexture(white);
    ASSERT_NE(t, 0u);
    r.beginFrame({0, 0, 1, 1});
    DrawList list;
    const float edges[] = {2.3f, 9.7f, 17.5f, 30.2f, 41.6f, 55.4f};
    for (std::size_t i = 0; i + 1 < std::size(edges); ++i)
        solidQuad(list, edges[i], 3.4f, edges[i + 1] - edges[i], 9.3f, {255, 255, 255, 255}, t);
    r.draw(list);
    r.endFrame();
    PixelImage img = r.capture();
    for (int x = 3; x < 55; ++x) EXPECT_EQ(img.at(x, 8), (Color32{255, 255, 255, 255})) << "column " << x;
}

TEST(OffscreenRenderer, TexturesAreTintedByVertexColour) {
    OffscreenRenderer r(8, 8);
    PixelImage white(4, 4, {255, 255, 255, 255});
    TextureId t = r.createTexture(white);
    ASSERT_NE(t, 0u);
    r.beginFrame({0, 0, 0, 1});
    DrawList list;
    solidQuad(list, 0, 0, 8, 8, {255, 128, 0, 255}, t);
    r.draw(list);
    r.endFrame();
    Color32 c = r.capture().at(4, 4);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_EQ(c.b, 0);
}

TEST(OffscreenRenderer, RotatedAndFadedShapesStillDrawAsTriangles) {
    OffscreenRenderer r(40, 40);
    r.beginFrame({0, 0, 0, 1});
    DrawList list;
    Color32 w{255, 255, 255, 255};
    // A diamond: no upright rectangle, so it takes the triangle path.
    list.addQuad(0, {20, 2, 0, 0, w}, {2, 20, 0, 0, w}, {20, 38, 0, 0, w}, {38, 20, 0, 0, w});
    // A rectangle whose colour runs from clear to white.
    Color32 clear{255, 255, 255, 0};
    list.addQuad(0, {0, 0, 0, 0, clear}, {0, 4, 0, 0, clear}, {40, 4, 0, 0, w}, {40, 0, 0, 0, w});
    r.draw(list);
    r.endFrame();
    PixelImage img = r.capture();
    EXPECT_EQ(img.at(20, 20).r, 255);
    EXPECT_EQ(img.at(3, 3).r, 0);  // a corner outside the diamond
    EXPECT_LT(img.at(2, 38).r, 60);
    EXPECT_GT(img.at(37, 38).r, 200);
}

}  // namespace
