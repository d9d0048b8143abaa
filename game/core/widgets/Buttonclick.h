#pragma once
// The pressed look of a button touched through its touch area rather than the UI's button: the
// pressed image shows while the finger is down, unless the dialog mask or the bonus-words panel is
// in the way, or the button is switched off. Events are passed on to the node's other handlers.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
}

namespace game {

class Buttonclick final : public engine::Behaviour,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler {
  public:
    engine::Ref<engine::Node> ying;
    engine::Ref<engine::Node> normal;
    // Ignore presses while the dialog mask shows.
    bool z = true;
    // Take presses while the bonus-words panel is open.
    bool e = false;
    engine::Ref<engine::Button> btn;

    void onPointerDown(engine::PointerEventData& event) override;
    void onPointerUp(engine::PointerEventData& event) override;
    void onPointerClick(engine::PointerEventData& event) override;

  protected:
    void start() override;
};

}  // namespace game
