#pragma once
// Dialogs of the daily mode that other screens open by name.
#include "game/core/dialogs/Dialog.h"

namespace game::modes {

// The daily pause menu "DailyPause".
class DailyPause : public Dialog {
  public:
    static void openbtn();
};

// The daily challenge's introduction "dailyOpen", shown on its first day.
class DailyOpen : public Dialog {
  public:
    static void Open();
};

}  // namespace game::modes
