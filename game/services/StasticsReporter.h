#pragma once
// The analytics reporter. Only what the strategy calls so far.
#include "engine/core/StaticState.h"

namespace game {

class StasticsReporter {
  public:
    // At each strategy set-up, right after the ad manager starts.
    static void Init();
    // At each day roll-over, in this order.
    static void reportCoindaystay();
    static void reportDicisUse();
    // The level's skip button: 0 shown, 1 tapped, 2 skip bought.
    static void SkipLevelStateReport(int state);

    static inline bool inited = false;
    static void resetStatics();
};
WORDGAME_RESET_STATICS(StasticsReporter);

}  // namespace game
