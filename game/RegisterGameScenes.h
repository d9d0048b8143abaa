#pragma once
// The whole game's start: the calls lower parts make into higher ones, and every scene by name.
#include "game/core/startup/LinkSlots.h"

namespace engine {
class Engine;
}

namespace game {

// Fills the slots through which the core and the home code call the parts above or beside them.
void installGameLinks();

// Every link slot of the game by "Struct.slot", with whether it is filled.
void visitLinkSlots(const SlotVisitor& visit);

// Fills the links, registers the templates the scenes share and every scene of the game; the first
// scene to load is the start-up scene "Splash".
void registerGameScenes(engine::Engine& engine);

}  // namespace game
