/*
 * Swaps two image nodes on press and release and relays each pointer event to the node's other
 * handlers. Whatever blocks the swap leaves the relay untouched, so siblings see the press either
 * way.
 */
#include "game/core/widgets/Buttonclick.h"

#include "engine/ui/Selectable.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/buttonevent.h"

namespace game {

void Buttonclick::start() {
    btn = engine::Ref<engine::Button>(node().component<engine::Button>());
}

void Buttonclick::onPointerDown(engine::PointerEventData& event) {
    engine::Node* mask = ShareClass::zhepanl();
    const bool masked = mask != nullptr && mask->activeInHierarchy() && z;
    const bool bonusPanel = ShareClass::Epanlf && !e;
    // With no button component found in start, `btn` is empty and the press counts as allowed.
    const bool off = btn && !btn->isInteractable();
    if (!masked && !bonusPanel && !off) {
        if (engine::Node* pressed = ying.get()) pressed->setActive(true);
        if (engine::Node* plain = normal.get()) plain->setActive(false);
    }
    detail::relayToSiblings<engine::PointerDownHandler>(*this, [&](auto& h) { h.onPointerDown(event); });
}

// Restores the plain look without testing the conditions again, so a mask that opens during a
// press cannot leave the pressed image showing.
void Buttonclick::onPointerUp(engine::PointerEventData& event) {
    if (engine::Node* pressed = ying.get()) pressed->setActive(false);
    if (engine::Node* plain = normal.get()) plain->setActive(true);
    detail::relayToSiblings<engine::PointerUpHandler>(*this, [&](auto& h) { h.onPointerUp(event); });
}

void Buttonclick::onPointerClick(engine::PointerEventData& event) {
    detail::relayToSiblings<engine::PointerClickHandler>(*this, [&](auto& h) { h.onPointerClick(event); });
}

}  // namespace game
