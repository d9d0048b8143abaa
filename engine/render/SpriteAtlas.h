#pragma once
// Every sprite of the game by name, packed into a few large textures at start-up.
// A name that is not there yields a visible placeholder (and one log line), never a crash.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"

namespace engine {

// Nine-slice borders in sprite pixels, in the order left, bottom, right, top.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name;
    float width = 0, height = 0;  // pixels
    SpriteBorder border;
    float pixelsPerUnit = 100;
    TextureId texture = 0;
    // Texture coordinates of the sprite's edges (v = 0 is the texture's top row).
    float uLeft = 0, uRight = 1, vTop = 0, vBottom = 1;

    // Texture coordinate for a point given in sprite pixels from the bottom-left corner.
    float u(float px) const { return uLeft + (uRight - uLeft) * (width > 0 ? px / width : 0); }
    float v(float py) const { return vBottom + (vTop - vBottom) * (height > 0 ? py / height : 0); }

    int page = -1;
    int x = 0, y = 0;  // position in the page, pixels from the top-left
};

class SpriteAtlas {
  public:
    static constexpr int kPageSize = 2048;

    SpriteAtlas();

    // Adds or replaces a sprite; it joins the textures at the next `upload`.
    void add(const std::string& name, PixelImage image, SpriteBorder border = {}, float pixelsPerUnit = 100);
    bool contains(const std::string& name) const { return sprites_.count(name) > 0; }
    std::size_t size() const { return sprites_.size(); }
    std::vector<std::string> names() const;

    // The sprite, or null when there is none of that name.
    const Sprite* find(const std::string& name) const;
    // The sprite, or the placeholder; a missing name is logged once.
    const Sprite& get(const std::string& name) const;
    const Sprite& placeholder() const;
    // The plain white sprite that untextured graphics use.
    const Sprite& white() const { return get(kWhite); }
    bool wasReportedMissing(const std::string& name) const { return missing_.count(name) > 0; }
    // Every name asked for that was not there, since the start or the last `forgetMissing`.
    const std::set<std::string>& missingNames() const { return missing_; }
    void forgetMissing() { missing_.clear(); }

    // Packs what changed and makes the textures of `renderer` (again when the renderer changed).
    void upload(Renderer& renderer);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const PixelImage& pageImage(int page) const { return pages_.at(page); }

    // Named, ordered lists of sprites (animation frames, themed sets).
    void setSet(const std::string& name, std::vector<std::string> sprites) {
        sets_[name] = std::move(sprites);
    }
    // The set's sprite names in order, or null when there is no such set.
    const std::vector<std::string>* set(const std::string& name) const;

    // Named colours of the look (the recipes' palette), shared by recipes and screens.
    void setColor(const std::string& name, Color c) { palette_[name] = c; }
    // The colour, or null when the palette has none of that name.
    const Color* findColor(const std::string& name) const;
    Color color(const std::string& name, Color fallback = colors::white) const;

    static const char* const kWhite;
    static const char* const kPlaceholder;

  private:
    struct Entry {
        PixelImage image;
        Sprite sprite;
    };
    void pack();

    std::map<std::string, Entry> entries_;
    std::map<std::string, Sprite> sprites_;
    std::vector<PixelImage> pages_;
    std::vector<TextureId> pageTextures_;
    std::uint64_t uploadedTo_ = 0;  // serial of the renderer holding the textures
    bool dirty_ = true;
    std::map<std::string, Color> palette_;
    std::map<std::string, std::vector<std::string>> sets_;
    mutable std::set<std::string> missing_;
};

}  // namespace engine
