#pragma once
// A coin that scatters from where it was made and then flies along a curve to a target.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/StaticState.h"

namespace game::home {

class Theme_CoinAnim : public engine::Behaviour {
  public:
    static constexpr float kScatterSeconds = 0.75f;
    // Scatter radius: 3 world units of the reference layout (100 canvas units each).
    static constexpr float kScatterRadius = 300;

    // The coin's animation frames (sprite names), filled at start-up.
    static inline std::vector<std::string> coinImgs;
    static inline bool coinHasInit = false;
    static void resetStatics();

    // Seconds of the flight and where it ends (world position); set right after Scatter.
    float delay = 1;
    engine::Vec3 target{};

    void Scatter();

  private:
    void fly();
    void nextFrame();
    static inline int quadrant_ = 0;
    std::size_t frame_ = 0;
};
WORDGAME_RESET_STATICS(Theme_CoinAnim);

}  // namespace game::home
