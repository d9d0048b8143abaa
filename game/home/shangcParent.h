#pragma once
// The shop: its opener for every feature that lacks coins and for the coin counter's "+", and the
// daily sale clock (one hour of special offer per calendar day).
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::home {

class shangcParent : public Dialog {
  public:
    static constexpr int SpecialOfferTotalTime = 3600;
    // A coin purchase from the shop completed the level dictionary's pending definition purchase.
    static inline bool successBuyLevelDic = false;
    static void resetStatics();

    // flag 1: a button (plays the click); flag 0: opened because coins ran short (counted for the
    // paid-forecast groups 1 and 3). True when the shop opened.
    static bool shangcbtn(int flag);
    // Seconds left of today's sale, starting one when it is due.
    static int timeSecond();
};
WORDGAME_RESET_STATICS(shangcParent);

}  // namespace game::home
