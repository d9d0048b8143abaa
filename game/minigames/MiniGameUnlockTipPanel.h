#pragma once
// The notice that a mini game has just become reachable (English only).
#include <functional>
#include <vector>

#include "engine/core/StaticState.h"
// The notice that a mini game has just become reachable (English only), and the mini-game menu.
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
    // Marks every slot whose unlock level the English current level reached, without a dialog.
    static void UnlockCheck();
};

// The mini-game menu, in the tile order of the language group.
class MiniGameSelect : public Dialog {
  public:
    // Opens the menu with its pop-in; true when it opened.
    static bool Open();
};
WORDGAME_RESET_STATICS(MiniGameUnlockTipPanel);

}  // namespace game::minigames
