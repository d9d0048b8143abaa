/*
 * Turns pointer notifications into signals. Each lower-case onPointer method is final: it calls
 * its overridable OnPointer twin, which emits the signal, and then relays the event to the node's
 * other handlers. Listeners therefore run before a Button on the same node sees the event.
 * Saoguangbtn uses the press and release signals to hide and show its shine.
 */
#include "game/core/widgets/buttonevent.h"

#include "engine/ui/Selectable.h"

namespace game {

using engine::PointerEventData;

void buttonevent::OnPointerClick(PointerEventData&) {
    onPointerClickEvent.emit();
}
void buttonevent::OnPointerExit(PointerEventData&) {
    onPointerExitEvent.emit();
}
void buttonevent::OnPointerEnter(PointerEventData&) {
    onPointerEnterEvent.emit();
}
void buttonevent::OnPointerUp(PointerEventData&) {
    onPointerUpEvent.emit();
}
void buttonevent::OnPointerDown(PointerEventData&) {
    onPointerDownEvent.emit();
}

// This also drops the connections Saoguangbtn makes in awake(), after which its shine no longer
// follows the press.
void buttonevent::ClearEvent() {
    onPointerDownEvent.clear();
    onPointerUpEvent.clear();
    onPointerEnterEvent.clear();
    onPointerClickEvent.clear();
    onPointerExitEvent.clear();
}

// A subclass changes the reaction by overriding OnPointerClick; the relay below still happens.
void buttonevent::onPointerClick(PointerEventData& e) {
    OnPointerClick(e);
    detail::relayToSiblings<engine::PointerClickHandler>(*this, [&](auto& h) { h.onPointerClick(e); });
}
void buttonevent::onPointerExit(PointerEventData& e) {
    OnPointerExit(e);
    detail::relayToSiblings<engine::PointerExitHandler>(*this, [&](auto& h) { h.onPointerExit(e); });
}
void buttonevent::onPointerEnter(PointerEventData& e) {
    OnPointerEnter(e);
    detail::relayToSiblings<engine::PointerEnterHandler>(*this, [&](auto& h) { h.onPointerEnter(e); });
}
void buttonevent::onPointerUp(PointerEventData& e) {
    OnPointerUp(e);
    detail::relayToSiblings<engine::PointerUpHandler>(*this, [&](auto& h) { h.onPointerUp(e); });
}
void buttonevent::onPointerDown(PointerEventData& e) {
    OnPointerDown(e);
    detail::relayToSiblings<engine::PointerDownHandler>(*this, [&](auto& h) { h.onPointerDown(e); });
}

void Saoguangbtn::awake() {
    // The layout binds the press and release to the shine.
    onPointerDownEvent.connect(*this, &Saoguangbtn::down);
    onPointerUpEvent.connect(*this, &Saoguangbtn::up);
}

// Replaces any button assigned earlier; without a Button on the node, up() does nothing.
void Saoguangbtn::start() {
    btn = engine::Ref<engine::Button>(node().component<engine::Button>());
}

void Saoguangbtn::down() {
    if (engine::Node* shine = shaoguang.get()) shine->setActive(false);
}

// The shine returns only for an interactable button, so one disabled during the press keeps it
// hidden.
void Saoguangbtn::up() {
    engine::Button* button = btn.get();
    if (button == nullptr || !button->isInteractable()) return;
    if (engine::Node* shine = shaoguang.get()) shine->setActive(true);
}

}  // namespace game
