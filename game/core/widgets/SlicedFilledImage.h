#pragma once
// The sliced progress image is the UI toolkit's own: a horizontal fill that keeps the nine-slice ends.
#include "engine/ui/Image.h"

namespace game {

using SlicedFilledImage = engine::SlicedFilledImage;

}  // namespace game
