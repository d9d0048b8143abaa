#pragma once
// The ring outline is the UI toolkit's own effect: copies of the graphic spread round circles.
#include "engine/ui/Shadow.h"

namespace game {

using CircleOutline = engine::CircleOutline;

}  // namespace game
