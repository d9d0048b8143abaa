#include "game/modes/ModeDialogs.h"

namespace game::modes {

void DailyPause::openbtn() {
    Dialog::Creat("DailyPause", 0, true);
}

void DailyOpen::Open() {
    Dialog::Creat("dailyOpen", 0, true);
}

}  // namespace game::modes
