#pragma once
// The parts the home theme's scenes and panels are built from: the scene canvas over the sky, round
// icon buttons, captioned side buttons and texts bound to the home table, in the palette of the
// level screen.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Palette.h"

namespace engine {
class Button;
class Image;
class Node;
class ParticleEmitter;
class Scene;
class Text;
}  // namespace engine

namespace game::home::view {

engine::Node& place(engine::Node& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pos,
                    engine::Vec2 size);
// The canvas of a home-theme scene: scaler, touches, screen fitting, event system, music and sky.
engine::Node& sceneCanvas(engine::Scene& scene);
// A bold centred text that shows `key` of the localisation file `file` in the current language.
engine::Text& boundText(engine::Node& node, const char* file, const char* key, int size,
                        engine::Color colour);
// A round white button with an icon, centred at `pos` from `anchor`.
engine::Button& iconButton(engine::Node& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 pos, const std::string& icon, float size = 130);
// A side button: the round icon with its caption on a pill under it; laid out by its column.
engine::Button& sideButton(engine::Node& column, const std::string& name, const std::string& icon,
                           const char* file, const char* captionKey);
// A soft shower of gold sparkles over `parent`, started by the screen.
engine::ParticleEmitter& sparkles(engine::Node& parent, const std::string& name, engine::Vec2 size,
                                  float rate);
// A screen title in white with a soft shadow.
engine::Text& title(engine::Node& node, int size);

}  // namespace game::home::view
