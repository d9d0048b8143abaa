#include "engine/ui/Palette.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIRuntime.h"

namespace engine {

Color paletteColor(std::string_view name) {
    const SpriteAtlas* atlas = UIRuntime::atlasOrNull();
    if (atlas == nullptr) return colors::magenta;
    if (const Color* colour = atlas->findColor(std::string(name))) return *colour;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(name)).second)
        logWarning("palette colour \"" + std::string(name) + "\" is missing; drawing magenta");
    return colors::magenta;
}

}  // namespace engine
