#pragma once
// The notice that a mini game has just become reachable (English only).
#include <functional>
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace game::minigames {

class MiniGameUnlockTipPanel : public Dialog {
  public:
    static constexpr int kSlots = 9;
    // The slot announced; -1 while none.
    static inline int Index = -1;
    static void resetStatics();
    // Announces the first reachable slot not yet announced (unlock levels from the strategy's
    // `Unlock_Levels`); true when it opened the tip.
    static bool Open();
};
WORDGAME_RESET_STATICS(MiniGameUnlockTipPanel);

}  // namespace game::minigames
