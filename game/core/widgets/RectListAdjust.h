#pragma once
// Lets a list reach the bottom edge when no banner is shown (ads removed).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class RectListAdjust final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rt;

  protected:
    void awake() override;
};

}  // namespace game
