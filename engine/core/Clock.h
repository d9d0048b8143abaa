#pragma once
// The wall clock the game reads for dates (day roll-overs, calendars, offers). Tests set it.
#include <chrono>
#include <optional>

#include "engine/core/StaticState.h"

namespace engine {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The current wall-clock time: the set time when one is set, else the system's.
    static TimePoint now();
    // Fixes the clock at `t` until the statics are reset; `advance` then moves it.
    static void set(TimePoint t);
    static void advance(std::chrono::milliseconds by);
    static bool isSet();
    // Back to the system's clock.
    static void resetStatics();

  private:
    static std::optional<TimePoint>& fixed();
};
WORDGAME_RESET_MACHINE_STATICS(Clock);

}  // namespace engine
