/*
 * Builds a moving, slanted strip of light as extra mesh triangles on top of an image. Public
 * settings are copied into a property table at start and on each update, and the mesh step reads
 * that table back by name, so a setting has effect only once it has been copied. Each strip is a
 * four-cornered polygon that is clipped to the softened rectangle and then emitted as a triangle
 * fan. Without an image the table is never made and both steps do nothing.
 */
#include "game/core/widgets/Flowlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"

namespace game {
namespace {

constexpr float kClipSoft = 10;

using Polygon = std::vector<engine::Vec2>;

// One Sutherland-Hodgman pass: keeps the part of `in` where `inside` holds.
template <class Inside, class Cross>
Polygon clipEdge(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    // Visits each edge from a to b, wrapping from the last point to the first. A crossing point is
    // added where the two ends disagree, which keeps the winding order. Empty input skips the
    // loop, so the modulo never sees size 0.
    for (std::size_t i = 0; i < in.size(); ++i) {
        const engine::Vec2 a = in[i];
        const engine::Vec2 b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) out.push_back(cross(a, b));
    }
    return out;
}

// Runs four passes, each cutting the result of the one before. The divisions in atX and atY cannot
// meet a zero divisor, because a crossing is asked for only when the two ends lie on different
// sides of that line.
Polygon clipToRect(Polygon poly, float x0, float y0, float x1, float y1) {
    auto atX = [](engine::Vec2 a, engine::Vec2 b, float x) {
        const float t = (x - a.x) / (b.x - a.x);
        return engine::Vec2{x, a.y + (b.y - a.y) * t};
    };
    auto atY = [](engine::Vec2 a, engine::Vec2 b, float y) {
        const float t = (y - a.y) / (b.y - a.y);
        return engine::Vec2{a.x + (b.x - a.x) * t, y};
    };
    poly = clipEdge(
        poly, [&](engine::Vec2 p) { return p.x >= x0; }, [&](auto a, auto b) { return atX(a, b, x0); });
    poly = clipEdge(
        poly, [&](engine::Vec2 p) { return p.x <= x1; }, [&](auto a, auto b) { return atX(a, b, x1); });
    poly = clipEdge(
        poly, [&](engine::Vec2 p) { return p.y >= y0; }, [&](auto a, auto b) { return atY(a, b, y0); });
    poly = clipEdge(
        poly, [&](engine::Vec2 p) { return p.y <= y1; }, [&](auto a, auto b) { return atY(a, b, y1); });
    return poly;
}

}  // namespace

// A name that was never set gives the caller's fallback. The maps compare with std::less<>, so the
// lookup takes the string_view without building a string.
float FlowlightMaterial::GetFloat(std::string_view name, float fallback) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}
engine::Vec2 FlowlightMaterial::GetVector(std::string_view name, engine::Vec2 fallback) const {
    const auto it = vectors_.find(name);
    return it == vectors_.end() ? fallback : it->second;
}
engine::Color FlowlightMaterial::GetColor(std::string_view name, engine::Color fallback) const {
    const auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}
std::string FlowlightMaterial::GetTexture(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

void Flowlight::awake() {
    engine::Graphic* graphic = node().component<engine::Graphic>();
    maskableGraphic = engine::Ref<engine::Graphic>(graphic);
    auto* image = dynamic_cast<engine::Image*>(graphic);
    if (image == nullptr) return;
    material.emplace(shader);
    // Where the sprite sits in its texture; v runs down the texture, the offsets count from its bottom.
    const engine::Sprite* sprite = image->sprite(engine::UIRuntime::atlasOrNull());
    // Without a sprite the rates keep their defaults of full size and no offset, while the
    // material stays in place.
    if (sprite == nullptr) return;
    widthRate = sprite->uRight - sprite->uLeft;
    heightRate = sprite->vBottom - sprite->vTop;
    xOffsetRate = sprite->uLeft;
    // A sprite whose vBottom is 0.75 ends a quarter above the texture's bottom, so the offset is
    // 0.25.
    yOffsetRate = 1 - sprite->vBottom;
}

void Flowlight::applyProperties() {
    if (!material) return;
    FlowlightMaterial& m = *material;
    m.SetTexture("_FlowTex", flowTex);
    m.SetColor("_FlowlightColor", tintCol);
    m.SetFloat("_MoveSpeed", speed);
    m.SetVector("_Tiling", tiling);
    m.SetFloat("_AmScale", amScale);
    m.SetFloat("_WidthRate", widthRate);
    m.SetFloat("_HeightRate", heightRate);
    m.SetFloat("_XOffset", xOffsetRate);
    m.SetFloat("_YOffset", yOffsetRate);
    m.SetFloat("_ClipSoftX", kClipSoft);
    m.SetFloat("_ClipSoftY", kClipSoft);
    m.SetFloat("_Width", width);
}

void Flowlight::modifyMesh(engine::UIMesh& mesh) {
    if (!material || !maskableGraphic) return;
    drawBand(mesh, *material, node().rect().rect(), engine::Time::state().time,
             engine::UIRuntime::atlasOrNull());
}

void Flowlight::drawBand(engine::UIMesh& mesh, const FlowlightMaterial& m, engine::Rect area, double seconds,
                         const engine::SpriteAtlas* atlas) {
    const float softX = m.GetFloat("_ClipSoftX"), softY = m.GetFloat("_ClipSoftY");
    const float x0 = area.x + softX, x1 = area.x + area.width - softX;
    const float y0 = area.y + softY, y1 = area.y + area.height - softY;
    const float w = std::clamp(m.GetFloat("_Width"), 0.f, 1.f);
    // Besides skipping bands that could not be seen, this keeps `w`, `area.width` and
    // `area.height` from being zero where they are divisors below.
    if (x1 <= x0 || y1 <= y0 || w <= 0 || area.width <= 0 || area.height <= 0) return;

    const engine::Sprite* tex = nullptr;
    if (atlas != nullptr) {
        const std::string name = m.GetTexture("_FlowTex");
        tex = name.empty() ? nullptr : atlas->find(name);
        // An unset or unknown picture name falls back to the atlas's white sprite; with no atlas
        // at all the mesh keeps its texture and fixed coordinates are used.
        if (tex == nullptr) tex = &atlas->white();
    }
    engine::Color c = m.GetColor("_FlowlightColor");
    // Brightness scales only the alpha, clamped to 1: alpha 0.8 with scale 2 gives 1, not 1.6.
    c.a = std::clamp(c.a * m.GetFloat("_AmScale", 1), 0.f, 1.f);
    const engine::Color32 colour = engine::toBytes(c);

    const engine::Vec2 tiling = m.GetVector("_Tiling", {1, 0});
    const int bands = std::max(1, static_cast<int>(std::lround(tiling.x)));
    const float slant = tiling.y * w;
    // The path is long enough for a band to start and end just outside the image, so the wrap is
    // not seen. With w 0.25 and slant 0.075 the sweep is 1.325: the centre runs from -0.2, where
    // the band's top right corner is at 0, to 1.125, where its bottom left corner is at 1.
    const float sweep = 1 + w + std::fabs(slant);
    const double phase = seconds * m.GetFloat("_MoveSpeed");
    if (tex != nullptr) mesh.setTexture(tex->texture);
    for (int k = 0; k < bands; ++k) {
        // Bands are spaced evenly in phase, two of them half a sweep apart. Taking the fraction
        // with floor also keeps negative speeds within 0..1.
        const double at = phase + static_cast<double>(k) / bands;
        const float centre = -w / 2 - std::max(slant, 0.f) + static_cast<float>(at - std::floor(at)) * sweep;
        // The band in the image's own 0..1 square, then in local units.
        auto toLocal = [&](float nx, float ny) {
            return engine::Vec2{area.x + nx * area.width, area.y + ny * area.height};
        };
        Polygon band = {toLocal(centre - w / 2, 0), toLocal(centre - w / 2 + slant, 1),
                        toLocal(centre + w / 2 + slant, 1), toLocal(centre + w / 2, 0)};
        band = clipToRect(std::move(band), x0, y0, x1, y1);
        // A band clipped away entirely, or down to a point or line, has no area to draw.
        if (band.size() < 3) continue;
        std::uint32_t first = 0;
        for (std::size_t i = 0; i < band.size(); ++i) {
            const engine::Vec2 p = band[i];
            const float ny = (p.y - area.y) / area.height;
            const float nx = (p.x - area.x) / area.width;
            // Measures from the band's left edge at this point's own height, so the picture leans
            // with the slant. The clamp takes up rounding at the edges, which would otherwise
            // sample neighbouring sprites.
            const float across = std::clamp((nx - (centre - w / 2 + slant * ny)) / w, 0.f, 1.f);
            engine::Vec2 uv{across, 0.5f};
            if (tex != nullptr)
                uv = {tex->uLeft + (tex->uRight - tex->uLeft) * across, (tex->vTop + tex->vBottom) / 2};
            const std::uint32_t index = mesh.addVertex({p, uv, colour});
            if (i == 0) first = index;
            // A fan from the first vertex fills the shape because a clipped parallelogram stays
            // convex. It relies on the vertices of one band getting consecutive indexes.
            if (i >= 2) mesh.addTriangle(first, index - 1, index);
        }
    }
}

}  // namespace game
