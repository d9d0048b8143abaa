#pragma once
// The guide hand that shows a new player where to swipe or tap, and its tap rings: three rings grow
// and fade over and over, the second and third half a second behind the first, while the hand is
// enabled.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace game {

// The hand on a new node of `parent`: the node's position is the fingertip, so a hand moved onto a
// key points at it with the hand below. The image is the node's own, for fades.
engine::Image& guideHand(engine::Node& parent, const std::string& name);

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
