#pragma once
// The tap rings of a guide hand: three rings grow and fade over and over, the second and third half a
// second behind the first, while the hand is enabled.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
}

namespace game {

class GuideFinger final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rt;
    std::array<engine::Ref<engine::Graphic>, 3> Loops;

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    std::vector<engine::TweenHandle> running_;
    std::array<engine::Vec3, 3> restScale_{};
    std::array<float, 3> restAlpha_{};
};

}  // namespace game
