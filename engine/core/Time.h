#pragma once
// Frame time of the running engine: game time is scaled and constant within one frame.
#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;           // scaled game time since start
    double unscaledTime = 0;   // real time since start
    double deltaTime = 0;      // scaled time of this frame
    double unscaledDelta = 0;  // real time of this frame
    double timeScale = 1;
    std::uint64_t frameCount = 0;

    void advance(double realDelta) {
        unscaledDelta = realDelta;
        deltaTime = realDelta * timeScale;
        unscaledTime += realDelta;
        time += deltaTime;
        ++frameCount;
    }
    // Time that passed while no frame ran (a loop waiting with nothing to do): the clocks move on,
    // the frame's deltas and count do not.
    void skip(double realSeconds) {
        unscaledTime += realSeconds;
        time += realSeconds * timeScale;
    }
};

class Time {
  public:
    static float time();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static std::uint64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static const TimeState& state();
};

}  // namespace engine
