#pragma once
// Sprites by name for every screen. Scene and key images live in one dictionary that only grows
// (named sprite sets and key-image bundles merged in; the first image under a name stays), with the
// Thai and Russian key letters mapped to their image names. Language-dependent images (titles,
// praise words, offer banners) come from the bundle of the current language, "L10N/<index>.ln".
//
// A sprite is the name of an image in the UI's atlas; an empty name means "no sprite".
// A language bundle is a folder of sprite recipes and PNG files. Its recipes may take their text from
// the language's own tables ("textKey") and shrink it to fit ("fit"); its sprites enter the atlas
// under "L10N/<index>/" so that the bundles of different languages never collide.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/StaticState.h"

namespace engine {
class SpriteAtlas;
class FontLibrary;
}  // namespace engine

namespace game {

class MySprite {
  public:
    using NameMap = std::map<std::string, std::string, std::less<>>;

    struct LanguageBundle {
        int index = -1;
        NameMap sprites;  // the name callers ask for -> the atlas sprite
    };

    static inline NameMap ScenSpritedir;
    static inline std::optional<LanguageBundle> LangueSpritedir;

    // Replaces the current language bundle with that of `ShareClass::languenow`.
    static void initLangue();
    // The sprite of that name in the current language bundle, or "" when it has none.
    static std::string GetLanguesprite(std::string_view name);
    // Merges the set "Sprite/" + `setName` into the scene sprites (names present are kept).
    static void initScenSprite(std::string_view setName);
    // Merges the key images of bundle `bundleName` ("key", "key_th", "key_jp") under their names
    // upper-cased ("key_th" keeps its names); names present are kept.
    static void initKeySpritesFromAssetBundle(std::string_view bundleName);
    // The scene sprite of that name (a Thai or Russian key letter first mapped to its image), or "".
    static std::string GetScenSprite(std::string_view name);

    // The bundle folder of a language index, relative to the assets folder.
    static std::string languageBundlePath(int index);
    // Loads the recipes and PNG files of a bundle folder into `atlas`, every sprite named `prefix` +
    // its own name; `text` resolves a recipe's "textKey". Returns the count of sprites made.
    static int loadBundleFolder(const std::filesystem::path& folder, const std::string& prefix,
                                engine::SpriteAtlas& atlas, engine::FontLibrary& fonts,
                                const std::function<std::string(std::string_view)>& text);

    static void resetStatics();
};
WORDGAME_RESET_STATICS(MySprite);

}  // namespace game
