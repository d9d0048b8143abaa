// Redrawing only what changed: which regions a new draw list changes against the one shown, and a
// backend that keeps its picture drawing just those regions to the same pixels as a whole frame.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

struct Box {
    float x, y, w, h;
    Color32 colour;
    TextureId texture = 0;
    std::optional<ClipRect> clip;
};

void add(DrawList& list, const Box& b, const void* key) {
    list.beginObject(key);
    if (b.clip) list.pushClip(*b.clip);
    const Color32 c = b.colour;
    list.addQuad(b.texture, {b.x, b.y, 0, 1, c}, {b.x, b.y + b.h, 0, 0, c}, {b.x + b.w, b.y + b.h, 1, 0, c},
                 {b.x + b.w, b.y, 1, 1, c});
    if (b.clip) list.popClip();
}

// Objects named by their place in `boxes`.
DrawList listOf(const std::vector<Box>& boxes) {
    static const int keys[8] = {};
    DrawList list;
    for (std::size_t i = 0; i < boxes.size(); ++i) add(list, boxes[i], &keys[i]);
    return list;
}

const std::vector<Box> kShown = {
    {0, 0, 64, 64, {20, 40, 60, 255}},
    {10, 10, 8, 8, {255, 0, 0, 255}},
    {40, 30, 10, 6, {0, 255, 0, 255}},
};

struct RegionCase {
    const char* what;
    std::function<void(std::vector<Box>&)> change;
    bool paired;
    std::vector<ClipRect> regions;
};

void PrintTo(const RegionCase& c, std::ostream* os) {
    *os << c.what;
}

class ChangedRegions : public ::testing::TestWithParam<RegionCase> {};

TEST_P(ChangedRegions, NameTheOldAndNewBoundsOfWhatChanged) {
    const RegionCase& c = GetParam();
    std::vector<Box> next = kShown;
    c.change(next);
    std::vector<ClipRect> regions;
    const DrawList shown = listOf(kShown);
    ASSERT_EQ(listOf(next).changedRegions(shown, regions), c.paired) << c.what;
    EXPECT_EQ(regions, c.regions) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedRegions,
    ::testing::Values(
        RegionCase{"nothing", [](auto&) {}, true, {}},
        RegionCase{"a colour", [](auto& b) { b[1].colour.a = 254; }, true, {{10, 10, 8, 8}, {10, 10, 8, 8}}},
        RegionCase{"a move", [](auto& b) { b[2].x = 44; }, true, {{44, 30, 10, 6}, {40, 30, 10, 6}}},
        RegionCase{"a texture", [](auto& b) { b[1].texture = 9; }, true, {{10, 10, 8, 8}, {10, 10, 8, 8}}},
        RegionCase{"a clip, which also bounds the region",
                   [](auto& b) {
                       b[2].clip = ClipRect{0, 0, 45, 64};
                   },
                   true,
                   {{40, 30, 5, 6}, {40, 30, 10, 6}}},
        RegionCase{"one more object",
                   [](auto& b) {
                       b.push_back({1, 1, 2, 2, {}});
                   },
                   false,
                   {}},
        RegionCase{"one fewer", [](auto& b) { b.pop_back(); }, false, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ChangedRegionsKeys, TheSameObjectsInAnotherOrderDoNotPairUp) {
    static const int a = 0, b = 0;
    DrawList shown, next;
    add(shown, kShown[1], &a);
    add(shown, kShown[2], &b);
    add(next, kShown[1], &b);
    add(next, kShown[2], &a);
    std::vector<ClipRect> regions;
    EXPECT_FALSE(next.changedRegions(shown, regions));
}

// SDL's software renderer on a surface, claiming to keep its picture: solid boxes draw exactly
// under clipping, so a frame limited to regions must match a whole one pixel for pixel.
class KeptSurface final : public SdlRenderer {
  public:
    KeptSurface(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        if (surface_) attach(SDL_CreateSoftwareRenderer(surface_));
    }
    ~KeptSurface() override {
        releaseTextures();
        if (sdl()) SDL_DestroyRenderer(sdl());
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool kept = true;
    void endFrame() override { SDL_RenderPresent(sdl()); }
    std::vector<std::uint32_t> pixels() const {
        const auto* p = static_cast<const std::uint32_t*>(surface_->pixels);
        return {p, p + static_cast<std::size_t>(surface_->w) * surface_->h};
    }
    void frame(const DrawList& list, std::span<const ClipRect> regions = {}) {
        limitNextFrame(regions);
        beginFrame({1, 1, 1, 1});
        draw(list);
        endFrame();
    }

  protected:
    bool keepsPicture() const override { return kept; }

  private:
    SDL_Surface* surface_;
};

TEST(KeptPicture, ARegionFrameDrawsWhatAWholeFrameWould) {
    KeptSurface kept(64, 64), whole(64, 64);
    ASSERT_NE(kept.sdl(), nullptr);
    std::vector<Box> boxes = kShown;
    DrawList shown = listOf(boxes);
    kept.frame(shown);
    // Frame by frame the red box travels and the green one fades: only their regions are drawn.
    for (int step = 1; step <= 5; ++step) {
        boxes[1].x += 7;
        boxes[2].colour.g = static_cast<std::uint8_t>(255 - 40 * step);
        DrawList next = listOf(boxes);
        std::vector<ClipRect> regions;
        ASSERT_TRUE(next.changedRegions(shown, regions));
        kept.frame(next, regions);
        whole.frame(next);
        ASSERT_EQ(kept.pixels(), whole.pixels()) << "step " << step;
        shown = std::move(next);
    }
}

TEST(KeptPicture, OnlyAKeptPictureWithSmallRegionsIsDrawnInPart) {
    struct Case {
        bool keeps;
        ClipRect region;
        bool whole;
    };
    // Each frame claims only `region` changed, though all of it did: what was drawn tells.
    for (const Case c : {Case{true, {0, 0, 4, 4}, false}, Case{false, {0, 0, 4, 4}, true},
                         Case{true, {0, 0, 64, 40}, true}}) {
        KeptSurface r(64, 64);
        ASSERT_NE(r.sdl(), nullptr);
        r.kept = c.keeps;
        r.frame(listOf({{0, 0, 64, 64, {0, 0, 255, 255}}}));
        const std::uint32_t blue = r.pixels()[0];
        const ClipRect regions[] = {c.region};
        r.frame(listOf({{0, 0, 64, 64, {255, 0, 0, 255}}}), regions);
        const auto p = r.pixels();
        const std::uint32_t bottomLeft = p[63 * 64], topRight = p[63];  // rows run top down
        EXPECT_NE(bottomLeft, blue) << "the new colour inside the region";
        EXPECT_EQ(topRight != blue, c.whole) << "keeps " << c.keeps << ", region " << c.region.w;
    }
}

}  // namespace
