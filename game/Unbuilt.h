#pragma once
// What the game's start-up leaves empty on purpose: link slots whose target, and panel templates and
// scenes whose screen, are not built yet. Each entry says what the game does instead. The lists are
// kept in one place so the start-up check can tell a forgotten slot from a planned gap; an entry
// goes when its part lands.
#include <span>
#include <string_view>

namespace game {

struct Unbuilt {
    std::string_view name;      // "Struct.slot", a panel template or a scene name
    std::string_view fallback;  // what happens instead
};

std::span<const Unbuilt> unbuiltSlots();
std::span<const Unbuilt> unbuiltPanels();
std::span<const Unbuilt> unbuiltScenes();

// The entry of `name` in `list`, or null.
const Unbuilt* findUnbuilt(std::span<const Unbuilt> list, std::string_view name);

}  // namespace game
