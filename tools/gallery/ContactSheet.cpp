/*
 * Loads and scales the shots of all rows before painting, because the sheet's width is known only
 * once the widest row is measured. A second pass paints titles, pictures and captions. Both passes
 * advance x by picture width plus gap, so their spacing must change together.
 */
#include "tools/gallery/ContactSheet.h"

#include <algorithm>

#include "engine/render/FontLibrary.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SpriteRecipes.h"

namespace gallery {
namespace {

using engine::Color;
using engine::PixelImage;

constexpr int kShotHeight = 480;
constexpr int kCaption = 44;
constexpr int kGap = 16;
constexpr int kTitleWidth = 200;
constexpr Color kInk{0.2f, 0.25f, 0.36f, 1};
constexpr engine::Color32 kPaper{236, 239, 245, 255};

void blit(PixelImage& onto, const PixelImage& picture, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const engine::Color32& c = picture.at(x, y);
            if (c.a == 0) continue;
            // Packs the channels as 0xRRGGBB; alpha goes separately, scaled from 0..255 to 0..1.
            onto.blend(left + x, top + y, Color::rgb((c.r << 16) | (c.g << 8) | c.b), c.a / 255.f);
        }
}

PixelImage caption(const std::string& text, int width, int height, int size) {
    return engine::paintGlyph(engine::FontLibrary::shared(), text, width, height, size, true, kInk);
}

}  // namespace

bool writeContactSheet(const std::vector<SheetRow>& rows, const std::filesystem::path& file) {
    struct Placed {
        PixelImage picture;
        std::string name;
    };
    std::vector<std::vector<Placed>> loaded;
    int width = 0;
    for (const SheetRow& row : rows) {
        std::vector<Placed> line;
        int x = kTitleWidth;
        for (const auto& path : row.shots) {
            PixelImage shot = PixelImage::loadPng(path.string());
            if (shot.empty()) continue;
            // Keeps the aspect ratio: 1080x1920 becomes 270x480. The floor of 1 stops a very
            // narrow shot from rounding to no width.
            const int w = std::max(1, shot.width() * kShotHeight / shot.height());
            line.push_back({shot.scaled(w, kShotHeight), path.stem().string()});
            x += w + kGap;
        }
        width = std::max(width, x);
        // Pushed even when no shot loaded, so loaded[r] stays paired with rows[r].
        loaded.push_back(std::move(line));
    }
    // A loaded shot adds at least 1 + kGap, so this width means there are none.
    if (width <= kTitleWidth) return false;
    const int rowHeight = kShotHeight + kCaption + kGap;
    // Two rows give 16 + 2 * 540 = 1096 pixels of height.
    PixelImage sheet(width, kGap + rowHeight * static_cast<int>(rows.size()), kPaper);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int top = kGap + rowHeight * static_cast<int>(r);
        blit(sheet, caption(rows[r].title, kTitleWidth - kGap, kShotHeight, 30), kGap / 2, top);
        int x = kTitleWidth;
        for (const Placed& p : loaded[r]) {
            blit(sheet, p.picture, x, top);
            blit(sheet, caption(p.name, p.picture.width(), kCaption, 20), x, top + kShotHeight);
            x += p.picture.width() + kGap;
        }
    }
    return sheet.savePng(file.string());
}

}  // namespace gallery
