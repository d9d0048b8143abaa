#pragma once
// Fits a scene's canvas once, when its scene starts: mostly by width on very tall screens (ratio
// 1:2 or narrower), by height otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMatch final : public engine::Behaviour {
  public:
    // The scaler's weight of height against width for a screen of `screen` pixels.
    static float weightFor(engine::Vec2 screen);
    // Sets the weight on the scaler of `canvas` and fits the canvas at once, so that its size in
    // canvas units is right from this frame on. Returns that size.
    static engine::Vec2 fit(engine::Node& canvas, float weight);

  protected:
    void start() override;
};

}  // namespace game
