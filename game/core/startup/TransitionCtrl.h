#pragma once
// The scene-transition curtain, kept across scenes: four corner pieces close over the old scene while
// the next one loads and open again when it has started. While closed, the scene takes no touches.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class Image;
}

namespace game {

class TransitionCtrl final : public engine::Behaviour {
  public:
    static inline engine::Ref<TransitionCtrl> instance;
    static void resetStatics();

    static constexpr float delay0 = 0.5f;
    static constexpr float delay1 = 0.35f;
    static constexpr float delay2 = 0.15f;
    static constexpr float LoadDelay = 1.5f;

    // The pieces in the order of the position tables.
    engine::Ref<engine::Node> rightDown, leftDown, rightUp, leftUp;
    engine::Ref<engine::Node> centre;
    engine::Ref<engine::Image> centreImg;
    engine::Ref<engine::Node> mask;
    // Where the pieces stand open and closed, and the way from one to the other (curtain units, that is
    // the curtain's own space after its scale).
    std::array<engine::Vec3, 4> separatePos{};
    std::array<engine::Vec3, 4> gatherPos{};
    std::array<engine::Vec3, 4> offset2{};
    bool state = false;

    void Gather();
    void Separat();
    bool State() const { return state; }

    // s = max(1.7777778 x width / height, 1): the curtain covers screens wider than 9:16.
    static float curtainScale(engine::Vec2 screenPixels);

    // Builds the curtain on a canvas of its own in the kept scene; it starts open.
    static TransitionCtrl& create();
    // The scene change of every screen: close the curtain and load `scene` LoadDelay seconds later
    // through a delayed call of `screen` named `callName`.
    static void GatherAndLoad(engine::Behaviour& screen, std::string scene,
                              std::string callName = "LoadScene");

  protected:
    void start() override;
    void onDestroy() override;

  private:
    std::array<engine::Node*, 4> pieces() const;
    void killTweens();
};
WORDGAME_RESET_STATICS(TransitionCtrl);

}  // namespace game
