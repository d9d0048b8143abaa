// Painters for the sprite recipes: signed distances give smooth, anti-aliased edges at any size.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/io/Utf8.h"
#include "engine/render/SpriteRecipes.h"

namespace engine {

namespace {

// Signed distance from a point to the edge of a rounded box with half sizes hw and hh: negative
// inside, 0 on the edge. With centre (50, 50), half sizes 40 and 20 and r = 10, the point (95, 50)
// gives qx = 15 and qy = -10, so 15 + 0 - 10 = 5 pixels outside.
float roundRectDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
    // A radius beyond the half size would turn the inner box negative; clamped, the shape becomes
    // a pill or a circle.
    r = std::min({r, hw, hh});
    float qx = std::abs(px - cx) - (hw - r);
    float qy = std::abs(py - cy) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Eases from 0 at e0 to 1 at e1. The two must differ, or it divides by zero; the painters keep to
// this by checking that the shadow or spread is above 0.
float smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Fill with an outline band inside the edge, anti-aliased on both borders.
void shade(PixelImage& img, int x, int y, float d, Color fill, float outline, Color outlineColor) {
    // Coverage ramps over one pixel: 1 at d = -0.5, half on the edge, 0 at d = 0.5.
    float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (cover <= 0) return;
    Color c = fill;
    if (outline > 0) {
        // The same ramp, moved inwards by the outline's width. With an outline of 2, d = -1 gives
        // 0 and the outline colour, d = -2 an even mix, d = -3 the pure fill.
        float inner = std::clamp(0.5f - (d + outline), 0.0f, 1.0f);
        c = lerp(outlineColor, fill, inner);
    }
    img.blend(x, y, c, cover);
}

}  // namespace

PixelImage paintRoundRect(int width, int height, const RoundRectStyle& s) {
    PixelImage img(width, height);
    // Shrinks the shape so that the blurred, shifted shadow still fits in the image. A shadow of 8
    // with an offset of 4 leaves 12 pixels on each side.
    float inset = s.shadow + std::max(std::abs(s.shadowOffsetX), std::abs(s.shadowOffsetY));
    float hw = width / 2.0f - inset, hh = height / 2.0f - inset;
    // When the shadow leaves no room for a shape, the image is returned with nothing painted.
    if (hw <= 0 || hh <= 0) return img;
    float cx = width / 2.0f, cy = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            if (s.shadow > 0 && s.shadowColor.a > 0) {
                // Image rows go down, offsets go up.
                float sd =
                    roundRectDistance(px - s.shadowOffsetX, py + s.shadowOffsetY, cx, cy, hw, hh, s.radius);
                // The shadow is full up to half its width inside the edge and gone one width
                // outside. With a shadow of 8 it fades from -4 to 8 and is at half strength at 2.
                float a = 1 - smoothstep(-s.shadow * 0.5f, s.shadow, sd);
                img.blend(x, y, s.shadowColor, a);
            }
            shade(img, x, y, roundRectDistance(px, py, cx, cy, hw, hh, s.radius), s.fill, s.outline,
                  s.outlineColor);
        }
    }
    return img;
}

// A glow that is strongest on the outline. It fades to nothing over spread outwards and over half
// of that inwards, so the middle stays clear. With a spread of 10, both d = 5 and d = -2.5 give
// half strength.
PixelImage paintHalo(int width, int height, float radius, float spread, Color color) {
    PixelImage img(width, height);
    float hw = width / 2.0f - spread, hh = height / 2.0f - spread;
    if (hw <= 0 || hh <= 0 || spread <= 0) return img;
    float cx = width / 2.0f, cy = height / 2.0f;
    const float inner = spread * 0.5f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float d = roundRectDistance(x + 0.5f, y + 0.5f, cx, cy, hw, hh, radius);
            float a = d >= 0 ? 1 - smoothstep(0, spread, d) : 1 - smoothstep(0, inner, -d);
            if (a > 0) img.blend(x, y, color, a);
        }
    return img;
}

PixelImage paintRing(int diameter, float thickness, Color color, float arc) {
    PixelImage img(diameter, diameter);
    float c = diameter / 2.0f;
    float mid = c - thickness / 2.0f;
    arc = std::clamp(arc, 0.0f, 1.0f);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            // Distance to a band around the middle radius. A diameter of 100 and a thickness of 10
            // give a band from 40 to 50 around 45; a radius of 42 gives 3 - 5 = -2, inside.
            float d = std::abs(std::hypot(dx, dy) - mid) - thickness / 2.0f;
            if (arc < 1) {
                // Clockwise from the top: image rows run down, so the angle is measured from -y.
                float a = std::atan2(dx, -dy) / (2 * std::numbers::pi_v<float>);
                // Moves the left half from -0.5..0 to 0.5..1, so the fraction grows all the way
                // round: right is 0.25, bottom 0.5, left 0.75. An arc of 0.5 draws the right half.
                if (a < 0) a += 1;
                if (a > arc) continue;
            }
            img.blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    return img;
}

// Scales about the centre but keeps the image's size, so every result has the same dimensions as
// its input. Negative scales count by magnitude and do not mirror. A scale of nearly zero copies
// nothing.
PixelImage transformed(const PixelImage& image, float scaleX, float scaleY, float alpha) {
    scaleX = std::abs(scaleX);
    scaleY = std::abs(scaleY);
    PixelImage out(image.width(), image.height());
    int w = std::max(1, static_cast<int>(std::lround(image.width() * scaleX)));
    int h = std::max(1, static_cast<int>(std::lround(image.height() * scaleY)));
    if (scaleX > 0.001f && scaleY > 0.001f) {
        PixelImage small = image.scaled(w, h);
        // Offsets go negative when scaling up: a 100 pixel image at 1.5 becomes 150 wide with ox =
        // -25, and the bounds check below crops 25 pixels on each side.
        int ox = (image.width() - w) / 2, oy = (image.height() - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (ox + x >= 0 && oy + y >= 0 && ox + x < out.width() && oy + y < out.height())
                    out.at(ox + x, oy + y) = small.at(x, y);
    }
    if (alpha < 1)
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                out.at(x, y).a = static_cast<std::uint8_t>(out.at(x, y).a * std::clamp(alpha, 0.0f, 1.0f));
    return out;
}

PixelImage paintGradient(int width, int height, Color from, Color to, const std::string& direction,
                         float radius) {
    PixelImage img(width, height);
    float cx = width / 2.0f, cy = height / 2.0f;
    // Distance from the centre to a corner, so a radial gradient reaches "to" in the corners, not
    // at the sides.
    float maxR = std::hypot(cx, cy);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Position between the two colours, 0 for "from" and 1 for "to". Any direction other
            // than "horizontal" and "radial" counts as vertical.
            float t;
            if (direction == "horizontal")
                t = px / width;
            else if (direction == "radial")
                t = std::hypot(px - cx, py - cy) / maxR;
            else
                t = 1 - py / height;  // vertical: "from" at the bottom
            // The box fills the whole image, so pixel centres along the straight sides lie 0.5
            // inside and are fully covered; the radius affects the corners alone.
            float cover =
                radius > 0 ? std::clamp(0.5f - roundRectDistance(px, py, cx, cy, cx, cy, radius), 0.0f, 1.0f)
                           : 1.0f;
            img.blend(x, y, lerp(from, to, t), cover);
        }
    return img;
}

PixelImage paintStar(int size, int points, float inner, Color fill, float outline, Color outlineColor) {
    PixelImage img(size, size);
    points = std::max(points, 3);
    // One pixel is left free around the tips so their smoothed edges are not cut off. The inner
    // radius stays between a tenth of the outer one and all of it.
    float c = size / 2.0f, outer = size / 2.0f - 1, in = outer * std::clamp(inner, 0.1f, 1.0f);
    std::vector<std::pair<float, float>> poly;
    for (int i = 0; i < points * 2; ++i) {
        float r = i % 2 == 0 ? outer : in;
        // Starts at a quarter turn, so the first tip points up, and alternates tips and notches.
        // Five points give ten vertices, 36 degrees apart.
        float a = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / points;
        poly.emplace_back(c + r * std::cos(a), c - r * std::sin(a));
    }
    // Distance to the polygon's edges, signed by the even-odd rule.
    auto distance = [&](float px, float py) {
        float best = 1e9f;
        bool inside = false;
        for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            auto [xi, yi] = poly[i];
            auto [xj, yj] = poly[j];
            float ex = xj - xi, ey = yj - yi;
            // Finds the nearest point on the edge; clamping t keeps it between the two ends
            // instead of on the endless line.
            float t = std::clamp(((px - xi) * ex + (py - yi) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            best = std::min(best, std::hypot(px - xi - ex * t, py - yi - ey * t));
            // Each edge crossed by a ray to the right flips inside. The first test also ensures
            // that yi and yj differ, so the division is not by zero.
            if (((yi > py) != (yj > py)) && (px < (xj - xi) * (py - yi) / (yj - yi) + xi)) inside = !inside;
        }
        return inside ? -best : best;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            shade(img, x, y, distance(x + 0.5f, y + 0.5f), fill, outline, outlineColor);
    return img;
}

PixelImage paintGlyph(FontLibrary& fonts, const std::string& text, int width, int height, int fontSize,
                      bool bold, Color color) {
    std::u32string u = io::utf8ToUtf32(text);
    // A lone combining mark (a Thai tone or vowel key) is shown on a dotted circle, as keyboards do.
    std::vector<FontRun> runs;
    if (u.size() == 1 && isCombiningMark(u[0])) {
        // In the mark's own face, so shaping places it on the circle.
        int face = fonts.splitRuns(u).front().face;
        runs.push_back({face, io::utf32ToUtf8(std::u32string{U'\u25CC', u[0]})});
    } else {
        runs = fonts.splitRuns(u);
    }
    std::vector<PixelImage> rasters;
    int total = 0, tallest = 0;
    for (const FontRun& r : runs) {
        FontLibrary::Raster raster = fonts.render(r, fontSize, bold);
        PixelImage img =
            raster.scale != 1.0f && !raster.image.empty()
                ? raster.image.scaled(std::max(1, static_cast<int>(raster.image.width() * raster.scale)),
                                      std::max(1, static_cast<int>(raster.image.height() * raster.scale)))
                : raster.image;
        total += img.width();
        tallest = std::max(tallest, img.height());
        // One raster is stored per run, even an empty one, because the loop below pairs runs and
        // rasters by index.
        rasters.push_back(std::move(img));
    }
    // Draw the runs on one line (baselines aligned), then centre the ink itself in the sprite.
    PixelImage line(std::max(total, 1), std::max(tallest, 1));
    int x = 0;
    for (std::size_t i = 0; i < rasters.size(); ++i) {
        // Lowers a run whose face has a smaller ascent until the baselines meet: 20 against 15
        // moves it down by 5.
        int y0 =
            static_cast<int>(fonts.ascent(fontSize, bold) - fonts.runAscent(runs[i].face, fontSize, bold));
        // A colour face keeps its own colours; for other faces the raster's alpha serves as
        // coverage for the requested colour.
        bool colourGlyph = fonts.isColorFace(runs[i].face);
        for (int gy = 0; gy < rasters[i].height(); ++gy)
            for (int gx = 0; gx < rasters[i].width(); ++gx) {
                const Color32& p = rasters[i].at(gx, gy);
                if (p.a == 0) continue;
                line.blend(x + gx, y0 + gy, colourGlyph ? colorFromBytes(p.r, p.g, p.b) : color,
                           p.a / 255.0f);
            }
        x += rasters[i].width();
    }
    // Bounds of the visible ink, started inside out so the first pixel found sets them all. If
    // right is still -1 there is no ink and the sprite stays blank.
    int left = line.width(), right = -1, top = line.height(), bottom = -1;
    for (int y = 0; y < line.height(); ++y)
        for (int gx = 0; gx < line.width(); ++gx)
            if (line.at(gx, y).a > 8) {
                left = std::min(left, gx), right = std::max(right, gx);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    PixelImage img(width, height);
    if (right < 0) return img;
    // Centres the ink, not the advance box. For a width of 64 and ink from 10 to 29, ox = 22 - 10
    // = 12, which leaves 22 pixels free on both sides.
    int ox = (width - (right - left + 1)) / 2 - left;
    // Vertically the line box is centred, so letters share a baseline; ink that would fall outside
    // (tall marks, deep descenders) is pulled back in.
    int oy = static_cast<int>((height - fonts.lineHeight(fontSize, bold)) / 2);
    if (top + oy < 0) oy = -top;
    // Runs last, so for ink taller than the sprite the bottom is kept and the top is cropped by
    // the bounds check below.
    if (bottom + oy >= height) oy = height - 1 - bottom;
    for (int y = 0; y < line.height(); ++y)
        for (int gx = 0; gx < line.width(); ++gx) {
            const Color32& p = line.at(gx, y);
            int dx = gx + ox, dy = y + oy;
            if (p.a && dx >= 0 && dy >= 0 && dx < width && dy < height) img.at(dx, dy) = p;
        }
    return img;
}

}  // namespace engine
