#pragma once
// The 7-day sign-in box: its once-a-day trigger and its opener.
#include "engine/core/StaticState.h"

namespace game::home {

class Daily {
  public:
    // Whole days since the box was last opened (1 when never); 0 once the box or the daily gift was
    // taken in this run; -1 before `isdadly` ran.
    static inline int dailytype = -1;
    static void resetStatics();

    // Start-up: how many days passed; keeps the box's template loaded when it is due.
    static void isdadly();
    // Opens the box "box7" (the day counts as taken).
    static bool Open();
};
WORDGAME_RESET_STATICS(Daily);

}  // namespace game::home
