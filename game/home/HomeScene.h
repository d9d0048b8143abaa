#pragma once
// The home scene "Start2": logo, coin counter, the word tree, the play button with its level, the
// crossword and daily buttons, the side buttons and the settings, wired to `Theme_start`.
namespace engine {
class Scene;
class Templates;
}  // namespace engine

namespace game::home {

void buildStart2Scene(engine::Scene& scene);

// The home theme's panels and list parts: prompts, settings, pause, help, chapter and level lists.
void registerHomeTemplates(engine::Templates& templates);

}  // namespace game::home
