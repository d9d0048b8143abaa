#pragma once
// The daily gift offered at the start of a connect level.
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::home {

class giftPanl : public Dialog {
  public:
    // The gift being opened is the first one.
    static inline bool startcoin = false;
    static void resetStatics();

    // Opens the gift "GiftPanl" when its date has come (or on the very first time); true when it did.
    static bool giftday();
};
WORDGAME_RESET_STATICS(giftPanl);

}  // namespace game::home
