#pragma once
// One flying coin of the wallet's fly-in: it bursts out to a point around where it was made, one
// quadrant after the other across all coins, then flies along a path that bends right and up before
// rising straight into the counter, spinning through its frames, and vanishes there with a clink.
// Distances are the reference layout's world units: 100 canvas units, counted from the screen's
// centre.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game::home {

class Theme_CoinAnim : public engine::Behaviour {
  public:
    static constexpr float kScatterSeconds = 0.75f;
    static constexpr float kFrameSeconds = 0.05f;
    // The burst reaches this far from the coin.
    static constexpr float kRange = 3;
    // The spin stops on its first frame once the coin is this high.
    static constexpr float kSpinStopsAbove = 4;
    // The last stretch rises this far straight into the target, in this many steps.
    static constexpr float kRise = 4;
    static constexpr int kRiseSteps = 7;
    static constexpr int kBendSteps = 19;

    // The spin frames, shared by every coin; start-up may fill them first.
    static inline std::vector<std::string> coinImgs;
    engine::Ref<engine::Node> rt;
    engine::Ref<engine::Image> spr;
    static inline bool coinHasInit = false;
    // Where the coin flies to (world position); set right after `Scatter`.
    engine::Vec3 target{};
    // Burst quadrants in cycle order (upper right, upper left, lower left, lower right), four
    // factors each: x low, x high, y low, y high.
    static constexpr std::array<int, 16> rangeCon = {0, 1, 0, 1, -1, 0, 0, 1, -1, 0, -1, 0, 0, 1, -1, 0};
    static inline int quadrant = 0;
    // Seconds of the flight; set right after `Scatter`.
    float delay = 1;

    void Scatter();

    // The flight's points from `from` to `to`, both in world units.
    static std::vector<engine::Vec2> flightPath(engine::Vec2 from, engine::Vec2 to);
    // The point at share `t` of the way along `path`, at even speed.
    static engine::Vec2 along(const std::vector<engine::Vec2>& path, float t);

    static void resetStatics();

  protected:
    void awake() override;

  private:
    void fly();
    engine::Task spin();
    // World units of the coin's screen, and back to screen pixels.
    engine::Vec2 toUnits(engine::Vec3 world) const;
    engine::Vec3 toWorld(engine::Vec2 units) const;
};
WORDGAME_RESET_STATICS(Theme_CoinAnim);

}  // namespace game::home
