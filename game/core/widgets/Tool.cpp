/*
 * Offers a looping squash tween and a pair of ways to lift a node in the drawing order. The caller
 * owns the loop's handle and hands it back to Jelly. The GR pair builds on the plain pair and adds
 * or removes a raycaster around it.
 */
#include "game/core/widgets/Tool.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace game {

engine::SequenceHandle Tool::Jelly(engine::Node& target, engine::SequenceHandle previous) {
    // Two loops on one node would both drive its scale.
    previous.kill();
    namespace tween = engine::tween;
    auto jelly = tween::sequence(&target);
    jelly.append(tween::scale(target, horizontal, 0.1f))
        .append(tween::scale(target, vertical, 0.25f))
        .append(tween::scale(target, horizontal, 0.075f))
        .append(tween::scale(target, vertical, 0.25f))
        .append(tween::scale(target, horizontal, 0.075f))
        .append(tween::scale(target, 1.f, 0.075f))
        .appendInterval(1);
    jelly.setLoops(-1);
    return jelly;
}

void Tool::Highlight(engine::Node& target, int order) {
    engine::Canvas* canvas = target.component<engine::Canvas>();
    // A canvas already on the node is reused, so a repeated call just changes the order.
    if (canvas == nullptr) canvas = &target.addBehaviour<engine::Canvas>();
    canvas->setOverrideSorting(true);
    canvas->setSortingOrder(order);
}

void Tool::CancelHighlight(engine::Node& target) {
    if (engine::Canvas* canvas = target.component<engine::Canvas>()) canvas->destroy();
}

void Tool::HighlightGR(engine::Node& target, int order) {
    Highlight(target, order);
    if (target.component<engine::GraphicRaycaster>() == nullptr)
        target.addBehaviour<engine::GraphicRaycaster>();
}

void Tool::CancelHighlightGR(engine::Node& target) {
    // Taken down in the reverse of the order in HighlightGR.
    if (auto* raycaster = target.component<engine::GraphicRaycaster>()) raycaster->destroy();
    CancelHighlight(target);
}

}  // namespace game
