#pragma once
// The pointer-event relay that the game's pressable things derive from: five event lists that the
// layout or code fills, raised by the UI's pointer notifications. The event system hands an event to
// one behaviour per node, so a relay also passes each event on to the other handlers of its node (a
// Button beside it still gets its press and click); add the relay before them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}

namespace game {

namespace detail {
// Calls `fn` on every other enabled behaviour of `self`'s node that handles events of `Handler`.
template <class Handler, class Fn>
void relayToSiblings(const engine::Behaviour& self, Fn fn) {
    std::vector<Handler*> handlers;
    for (const auto& b : self.node().behaviours())
        if (b.get() != &self && b->isActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(b.get())) handlers.push_back(h);
    for (Handler* h : handlers) fn(*h);
}
}  // namespace detail

class buttonevent : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerEnterHandler,
                    public engine::PointerClickHandler,
                    public engine::PointerExitHandler {
  public:
    // The five event lists (the handler names of the UI toolkit take the plain names).
    engine::Signal<> onPointerDownEvent;
    engine::Signal<> onPointerUpEvent;
    engine::Signal<> onPointerEnterEvent;
    engine::Signal<> onPointerClickEvent;
    engine::Signal<> onPointerExitEvent;

    virtual void OnPointerClick(engine::PointerEventData& e);
    virtual void OnPointerExit(engine::PointerEventData& e);
    virtual void OnPointerEnter(engine::PointerEventData& e);
    virtual void OnPointerUp(engine::PointerEventData& e);
    virtual void OnPointerDown(engine::PointerEventData& e);

    // Removes every listener of the five lists.
    void ClearEvent();

    // The UI's notifications.
    void onPointerClick(engine::PointerEventData& e) final;
    void onPointerExit(engine::PointerEventData& e) final;
    void onPointerEnter(engine::PointerEventData& e) final;
    void onPointerUp(engine::PointerEventData& e) final;
    void onPointerDown(engine::PointerEventData& e) final;
};

// A button with a shine that hides while it is held.
class Saoguangbtn final : public buttonevent {
  public:
    engine::Ref<engine::Node> shaoguang;
    engine::Ref<engine::Button> btn;

    void down();
    void up();

  protected:
    void awake() override;
    void start() override;
};

// A relay with nothing of its own.
class btnOnclick final : public buttonevent {};

}  // namespace game
