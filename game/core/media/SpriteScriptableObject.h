#pragma once
// A named sprite set ("Sprite/KeyLeaf", "Sprite/theme_shou", ...): the set's sprites in order and, once
// `Init` ran, a map from each sprite's own name to the sprite. Sprites are names in the UI's atlas,
// and a set is the atlas set of the same name (made by the sprite recipes). Also the two letter maps
// that let Thai and Russian keys find their key images.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SpriteScriptableObject {
  public:
    using NameMap = std::map<std::string, std::string, std::less<>>;

    std::vector<std::string> list;
    NameMap nameSpriteDir;

    // Cyrillic capitals that look like Latin ones, to the Latin letter whose key image they reuse.
    static const NameMap RussianKeyMap;
    // Every Thai key character to the name of its key image, "Key_th00" ... "Key_th72".
    static const NameMap ThaikeyNumberMap;

    // The set at a resource path, or nothing when there is no such set (logged).
    static std::optional<SpriteScriptableObject> Load(std::string_view path);

    // Rebuilds `nameSpriteDir` from `list`; of two sprites with one name the first stays.
    void Init();
    // Authoring-time helper kept for completeness: empties the list.
    void ReadData(std::string_view folder);
};

}  // namespace game
