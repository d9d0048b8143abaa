#pragma once
// Fits the start-up canvas once, when its scene starts: height decides on screens narrower than 9:16,
// width on the others.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class SplashMatch final : public engine::Behaviour {
  public:
    // The scaler's weight of height against width for a screen of `screen` pixels.
    static float weightFor(engine::Vec2 screen);

  protected:
    void start() override;
};

}  // namespace game
