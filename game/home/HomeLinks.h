#pragma once
// Fills the core's slots that the home code answers (quest baselines after a login). The home code
// calls the parts below it (level, services, core) directly, so it has no slots of its own.
namespace game::home {

void installHomeLinks();

}  // namespace game::home
