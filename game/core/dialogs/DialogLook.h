#pragma once
// The common look of the dialog layer and its panels: the scene's mask layer with its dim backdrop,
// and the rounded panel, title and buttons that panel templates are made of.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Palette.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game::look {

// The mask layer "zhepanl" under the scene's canvas, hidden, with its full-screen "Mask" that takes
// the touches meant for what lies behind.
engine::Node& maskLayer(engine::Node& canvas);

// A panel template's root: a rounded paper card of `size` with a title at its top (none when empty).
engine::Text* panelFrame(engine::Node& root, engine::Vec2 size, std::string_view title);
// A rounded button with a label, centred at `position` in its parent.
engine::Button& textButton(engine::Node& parent, std::string_view name, std::string_view label,
                           engine::Vec2 position, engine::Vec2 size,
                           engine::Color colour = engine::paletteColor("primary"));
// The round close button at the panel's top-right corner.
engine::Button& closeButton(engine::Node& panel);

// An image of `sprite` on `node` (tinted, optionally sliced); it takes touches unless told not to.
engine::Image& image(engine::Node& node, std::string sprite, engine::Color colour = {1, 1, 1, 1},
                     bool sliced = false, bool takesTouches = true);
// Makes a label shrink to fit its box (down to half its size) rather than spill out of it.
void fitToBox(engine::Text& text);
// A bold, centred label on `node`, fitted to its box.
engine::Text& label(engine::Node& node, std::string text, int size, engine::Color colour);
// Gold sparkles rising from child "lizi" of `parent` at `at`, `rate` a second, while it is shown.
engine::Node& sparkles(engine::Node& parent, engine::Vec2 at, float rate);
// The game's white title, centred at height `y` above the middle of `canvas`.
engine::Node& gameTitle(engine::Node& canvas, std::string name, float y);

}  // namespace game::look
