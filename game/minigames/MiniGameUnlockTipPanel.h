#pragma once
// The notice that a mini game has just become reachable (English only).
#include <functional>
#include <vector>

#include "game/core/dialogs/Dialog.h"

namespace game::minigames {

class MiniGameUnlockTipPanel : public Dialog {
  public:
    static constexpr int kSlots = 9;
    // The slot announced; -1 while none.
    static inline int Index = -1;
    // Announces the first reachable slot not yet announced (unlock levels from the strategy's
    // `Unlock_Levels`); true when it opened the tip.
    static bool Open();
};

}  // namespace game::minigames
