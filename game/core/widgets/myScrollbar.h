#pragma once
// A scrollbar that shows only while the list moves: it fades out once the value rests, comes back on
// every change, and removes itself when there is nothing to scroll.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Scrollbar;
}  // namespace engine

namespace game {

class myScrollbar final : public engine::Behaviour {
  public:
    engine::Ref<engine::Scrollbar> scrbar;
    engine::Ref<engine::CanvasGroup> Grop;
    float old = 0;
    float now = 0;
    engine::TweenHandle t;

    void onValueChange();

  protected:
    void start() override;

  private:
    engine::Task watch();
};

}  // namespace game
