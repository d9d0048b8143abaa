#include "game/core/startup/GameMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/core/startup/CanvasMatch.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/widgets/Generalfunction.h"

namespace game {

namespace {

void setHeight(engine::Node* node, float height) {
    if (!node) return;
    node->rect().setSize({node->rect().size().x, height});
}

}  // namespace

float GameMatch::answerHeight(float canvasHeight, float bannerHeight) {
    return (1100 - bannerHeight) / kDesignHeight * canvasHeight;
}

void GameMatch::start() {
    const engine::Vec2 own =
        CanvasMatch::fit(node(), CanvasMatch::weightFor(engine::Engine::current().screenSize()));
    // A level scene opened without start-up (tests, tools) measures its own canvas. So does one after
    // a start-up on a wide screen (a tablet), whose canvas is fitted by its width and comes out lower
    // than the level is drawn for: split by it, the wheel would not fit its area.
    const bool recorded = canvasSize.y >= kDesignHeight || (canvasSize.y > 0 && canvasSize.y >= own.y);
    const engine::Vec2 size = recorded ? canvasSize : own;
    hv = answerHeight(size.y, CoreLinks::bannerHeight());
    setHeight(valueParent.get(), hv);
    setHeight(keyParent.get(), size.y - hv);
    Generalfunction::setPanV(size.x * 0.94f, hv * 0.75f);
}

void GameMatch::resetStatics() {
    canvasSize = {};
    hv = 0;
}

}  // namespace game
