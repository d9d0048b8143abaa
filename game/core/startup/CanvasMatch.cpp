#include "game/core/startup/CanvasMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace game {

float CanvasMatch::weightFor(engine::Vec2 screen) {
    return screen.y > 0 && screen.x / screen.y <= 0.5f ? 0.25f : 1.f;
}

engine::Vec2 CanvasMatch::fit(engine::Node& canvas, float weight) {
    const engine::Vec2 screen = engine::Engine::current().screenSize();
    auto* scaler = canvas.component<engine::CanvasScaler>();
    if (scaler) scaler->setMatchWidthOrHeight(weight);
    // The UI fits top-level canvases before each frame's events; doing it here as well lets the
    // scene's own start step read its size.
    auto* c = canvas.component<engine::Canvas>();
    if (c && c->isRootCanvas()) {
        if (scaler) c->setScaleFactor(scaler->scaleFactorFor(screen));
        c->fitToScreen(screen);
    }
    return canvas.rect().size();
}

void CanvasMatch::start() {
    fit(node(), weightFor(engine::Engine::current().screenSize()));
}

}  // namespace game
