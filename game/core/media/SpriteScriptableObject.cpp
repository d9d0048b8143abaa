/*
 * Builds the two letter maps for key images and turns an atlas set into a list with a lookup by
 * name. Load copies the set's names into list only; nameSpriteDir stays empty until Init is
 * called.
 */
#include "game/core/media/SpriteScriptableObject.h"

#include "engine/core/Log.h"
#include "engine/io/Utf8.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UIRuntime.h"

namespace game {
namespace {

SpriteScriptableObject::NameMap thaiKeys() {
    // The key images are numbered in this order of characters.
    std::u32string order = U"\u0E4E\u0E46\u0E45";
    // Entries 0 to 2 are set above, so this run fills 3 to 60: U+0E3A gets "Key_th03" and U+0E01
    // gets "Key_th60". Moving a character here renumbers those after it.
    for (char32_t c = 0x0E3A; c >= 0x0E01; --c) order.push_back(c);
    for (char32_t c = 0x0E44; c >= 0x0E40; --c) order.push_back(c);
    order.push_back(0x0E4D);
    for (char32_t c = 0x0E4B; c >= 0x0E47; --c) order.push_back(c);
    order.push_back(0x0E4C);
    SpriteScriptableObject::NameMap map;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        map.emplace(engine::io::utf32ToUtf8(std::u32string_view(&order[i], 1)), "Key_th" + number);
    }
    return map;
}

}  // namespace

// Letters are paired by shape, not by sound: Н gives H and Р gives P.
const SpriteScriptableObject::NameMap SpriteScriptableObject::RussianKeyMap = {
    {"А", "A"}, {"Т", "T"}, {"О", "O"}, {"Н", "H"}, {"Е", "E"},
    {"С", "C"}, {"В", "B"}, {"Р", "P"}, {"Х", "X"}, {"М", "M"},
};

const SpriteScriptableObject::NameMap SpriteScriptableObject::ThaikeyNumberMap = thaiKeys();

std::optional<SpriteScriptableObject> SpriteScriptableObject::Load(std::string_view path) {
    const engine::SpriteAtlas* atlas = engine::UIRuntime::atlasOrNull();
    // A missing atlas and an unknown set take the same path: a warning and no value.
    const std::vector<std::string>* names = atlas ? atlas->set(std::string(path)) : nullptr;
    if (names == nullptr) {
        engine::logWarning("sprite set \"" + std::string(path) + "\" not found");
        return std::nullopt;
    }
    SpriteScriptableObject set;
    set.list = *names;
    return set;
}

void SpriteScriptableObject::Init() {
    nameSpriteDir.clear();
    for (const std::string& sprite : list) nameSpriteDir.emplace(sprite, sprite);
}

// The folder is not read, and nameSpriteDir keeps its entries until the next Init.
void SpriteScriptableObject::ReadData(std::string_view) {
    list.clear();
}

}  // namespace game
