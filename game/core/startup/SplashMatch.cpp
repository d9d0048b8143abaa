/*
 * Weights the start-up canvas once, from the screen size at that moment.
 */
#include "game/core/startup/SplashMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/core/startup/CanvasMatch.h"

namespace game {

float SplashMatch::weightFor(engine::Vec2 screen) {
    // 1080 x 2340 gives 0.46, so 1; 1080 x 1920 gives 0.5625, so 0, like a zero height.
    return screen.y > 0 && screen.x / screen.y < 0.5625f ? 1.f : 0.f;
}

void SplashMatch::start() {
    CanvasMatch::fit(node(), weightFor(engine::Engine::current().screenSize()));
}

}  // namespace game
