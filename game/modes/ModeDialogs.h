#pragma once
// Dialogs of the crossword and daily modes that other screens open by name.
#include "game/core/dialogs/Dialog.h"

namespace game::modes {

// The crossword pause menu "CrossPause".
class CrossPause : public Dialog {
  public:
    static void openbtn();
};

// The daily pause menu "DailyPause".
class DailyPause : public Dialog {
  public:
    static void openbtn();
};

// The crossword's one-time introduction "CrossGuide", offered by the home screen's entry chain.
class CrossGuide : public Dialog {
  public:
    // Once per install, in a crossword language of a test group that has it, from 10 finished
    // connect levels on; true when it opened.
    static bool Open();
};

// The daily challenge's introduction "dailyOpen", shown on its first day.
class DailyOpen : public Dialog {
  public:
    static void Open();
};

}  // namespace game::modes
