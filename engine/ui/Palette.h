#pragma once
// The look's named colours. They are written once, in the "palette" of the sprite recipe files
// (assets/Sprites/ui.json), and enter the atlas with the sprites; screens ask for them by name, so a
// colour changed there changes the recipes and the screens alike.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The colour `name` of the current UI's palette. A name the palette lacks gives magenta, so the
// mistake shows (logged once); without an atlas nothing is drawn and it is magenta too.
Color paletteColor(std::string_view name);

}  // namespace engine
