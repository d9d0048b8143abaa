#pragma once
// A price as the game shows it: the coin icon and the amount side by side, centred together in the
// node's rectangle; a long amount shrinks to leave the icon its room.
#include "engine/core/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Puts the coin and the amount's text on `node`; returns the text, for the amount.
engine::Text& priceTag(engine::Node& node, int fontSize, engine::Color colour);

}  // namespace game
