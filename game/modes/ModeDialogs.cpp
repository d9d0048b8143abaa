#include "game/modes/ModeDialogs.h"

#include "engine/io/Preferences.h"
#include "game/core/state/ShareClass.h"

namespace game::modes {

bool CrossGuide::Open() {
    auto& prefs = engine::io::Preferences::shared();
    if (!ShareClass::isAllowCross() || prefs.getInt("MiniUnlockHomeUser") == 0 ||
        prefs.hasKey("Cross_Guide") || prefs.getInt(ShareClass::FINISHNUM()) < 10 ||
        !Dialog::Available("CrossGuide"))
        return false;
    prefs.setInt("Cross_Guide", 1);
    return Dialog::Creat("CrossGuide", 0, true) != nullptr;
}

void CrossPause::openbtn() {
    Dialog::Creat("CrossPause", 0, true);
}

void DailyPause::openbtn() {
    Dialog::Creat("DailyPause", 0, true);
}

void DailyOpen::Open() {
    Dialog::Creat("dailyOpen", 0, true);
}

}  // namespace game::modes
