/*
 * Keeps sprites by name, packs their pixels into square pages and turns the pages into textures.
 * entries_ owns the pixels and the packed placement, while sprites_ holds the copies that lookups
 * return. add just marks the atlas dirty; upload packs if needed, creates the textures and
 * refreshes the copies, so a sprite has no texture until upload has run after its add.
 */
#include "engine/render/SpriteAtlas.h"
#include "engine/render/LogFormat.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

const char* const SpriteAtlas::kWhite = "__white";
const char* const SpriteAtlas::kPlaceholder = "__missing";

namespace {
// Padding on each side of a sprite, so two neighbours on a shelf lie 4 pixels apart.
constexpr int kPad = 2;

PixelImage checkerboard() {
    // Magenta and black squares: impossible to mistake for real art.
    PixelImage img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            img.at(x, y) = ((x / 8 + y / 8) % 2 == 0) ? Color32{255, 0, 255, 255} : Color32{20, 20, 20, 255};
    return img;
}
}  // namespace

SpriteAtlas::SpriteAtlas() {
    add(kWhite, PixelImage(4, 4, {255, 255, 255, 255}));
    add(kPlaceholder, checkerboard());
}

// An empty image becomes a single pixel, so pack and the texture coordinates have a size to work
// with. Replacing a sprite resets its page to -1 and its texture to 0 until the next upload.
void SpriteAtlas::add(const std::string& name, PixelImage image, SpriteBorder border, float pixelsPerUnit) {
    if (image.empty()) image = PixelImage(1, 1);
    Entry e;
    e.sprite.name = name;
    e.sprite.width = static_cast<float>(image.width());
    e.sprite.height = static_cast<float>(image.height());
    e.sprite.border = border;
    e.sprite.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    e.image = std::move(image);
    // The copy has to come first, since the next line moves e away.
    sprites_[name] = e.sprite;
    entries_[name] = std::move(e);
    dirty_ = true;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 is a prefix test: it hides the built-in sprites, whose
    // names start with "__".
    for (const auto& [name, s] : sprites_)
        if (name.rfind("__", 0) != 0) out.push_back(name);
    return out;
}

const Sprite* SpriteAtlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& SpriteAtlas::placeholder() const {
    return sprites_.at(kPlaceholder);
}

const Sprite& SpriteAtlas::get(const std::string& name) const {
    if (const Sprite* s = find(name)) return *s;
    // insert reports true for a new name, so the warning appears once per name until forgetMissing
    // empties the set.
    if (missing_.insert(name).second)
        logWarningf("sprite \"%s\" is missing; drawing a placeholder", name.c_str());
    return placeholder();
}

const std::vector<std::string>* SpriteAtlas::set(const std::string& name) const {
    auto it = sets_.find(name);
    return it == sets_.end() ? nullptr : &it->second;
}

const Color* SpriteAtlas::findColor(const std::string& name) const {
    auto it = palette_.find(name);
    return it == palette_.end() ? nullptr : &it->second;
}

Color SpriteAtlas::color(const std::string& name, Color fallback) const {
    const Color* c = findColor(name);
    return c ? *c : fallback;
}

void SpriteAtlas::pack() {
    // Shelf packing, tallest first: simple and good enough for a few thousand UI sprites.
    std::vector<Entry*> order;
    for (auto& [name, e] : entries_) order.push_back(&e);
    // The stable sort keeps equal heights in the map's name order, so the same sprites give the
    // same layout.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->image.height() > b->image.height(); });
    pages_.clear();
    int shelfX = 0, shelfY = 0, shelfH = 0;
    for (Entry* e : order) {
        // A sprite larger than a page can hold is shrunk to 2044 pixels a side; its width and
        // height fields keep the original size.
        int w = std::min(e->image.width(), kPageSize - 2 * kPad);
        int h = std::min(e->image.height(), kPageSize - 2 * kPad);
        // A full shelf starts the next one below its tallest sprite. Sprites 1000 wide take 1004
        // each: two fit in 2048, the third wraps.
        if (pages_.empty() || shelfX + w + 2 * kPad > kPageSize) {
            shelfY += shelfH;
            shelfX = 0;
            shelfH = 0;
        }
        if (pages_.empty() || shelfY + h + 2 * kPad > kPageSize) {
            pages_.emplace_back(kPageSize, kPageSize);
            shelfX = shelfY = shelfH = 0;
        }
        PixelImage& page = pages_.back();
        int x = shelfX + kPad, y = shelfY + kPad;
        const PixelImage& src = e->image;
        // Copy with the edge pixels repeated into the padding, so filtering never reads a neighbour.
        for (int dy = -kPad; dy < h + kPad; ++dy) {
            // Maps a page row to a source row. For a source 4088 high and h = 2044, row 3 reads 6,
            // and padding row -2 is clamped to 0.
            int sy = std::clamp(dy, 0, h - 1) * src.height() / std::max(h, 1);
            for (int dx = -kPad; dx < w + kPad; ++dx) {
                int sx = std::clamp(dx, 0, w - 1) * src.width() / std::max(w, 1);
                page.at(x + dx, y + dy) = src.at(sx, sy);
            }
        }
        Sprite& s = e->sprite;
        s.page = static_cast<int>(pages_.size()) - 1;
        s.x = x;
        s.y = y;
        s.uLeft = (x + 0.0f) / kPageSize;
        s.uRight = (x + static_cast<float>(w)) / kPageSize;
        s.vTop = (y + 0.0f) / kPageSize;
        s.vBottom = (y + static_cast<float>(h)) / kPageSize;
        shelfX += w + 2 * kPad;
        shelfH = std::max(shelfH, h + 2 * kPad);
    }
    dirty_ = false;
}

void SpriteAtlas::upload(Renderer& renderer) {
    if (!dirty_ && uploadedTo_ == renderer.serial()) return;
    if (dirty_) pack();
    // Old textures are destroyed if this renderer made them. Ids made by another one are just
    // forgotten, as they mean nothing here.
    if (uploadedTo_ == renderer.serial())
        for (TextureId t : pageTextures_) renderer.destroyTexture(t);
    pageTextures_.clear();
    for (const PixelImage& page : pages_) pageTextures_.push_back(renderer.createTexture(page));
    uploadedTo_ = renderer.serial();
    for (auto& [name, e] : entries_) {
        e.sprite.texture = e.sprite.page >= 0 ? pageTextures_[e.sprite.page] : 0;
        sprites_[name] = e.sprite;
    }
}

}  // namespace engine
