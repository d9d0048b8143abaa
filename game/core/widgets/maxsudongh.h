#pragma once
// A glow that passes over three images in turn, forever, from each enable on.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
}

namespace game {

class maxsudongh final : public engine::Behaviour {
  public:
    std::array<engine::Ref<engine::Graphic>, 3> imarr;

  protected:
    void onEnable() override;

  private:
    engine::SequenceHandle loop_;
};

}  // namespace game
