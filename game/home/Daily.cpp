/*
 * Decides at start-up whether the sign-in box is due, and opens it while recording today as its
 * date.
 */
#include "game/home/Daily.h"

#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/startup/PreLoading.h"
#include "game/home/HomeDates.h"
#include "game/services/StasticsReporter.h"

namespace game::home {

void Daily::isdadly() {
    if (engine::io::Preferences::shared().hasKey("date")) {
        const auto last = storedDate("date");
        // A stored date that cannot be read counts as one day. A last opening three days ago gives
        // 3; today or a date in the future gives 0, so the box is not due.
        const int days = last ? engine::io::daysBetween(*last, engine::io::today()) : 1;
        dailytype = days > 0 ? days : 0;
    } else {
        dailytype = 1;
    }
    if (dailytype != 0) PreLoading::instance().GlobalandTimeAdd("box7");
}

bool Daily::Open() {
    // Checked before anything is written, so an unavailable box does not use up the day.
    if (!Dialog::Available("box7")) return false;
    dailytype = 0;
    storeDate("date", engine::io::today());
    StasticsReporter::reportDailyActiveDays();
    const bool opened = Dialog::Creat("box7", 0, true) != nullptr;
    // Ends the hold that isdadly placed, and only after the box has been created from it.
    PreLoading::instance().GlobalandTimeRemove("box7");
    return opened;
}

void Daily::resetStatics() {
    dailytype = -1;
}

}  // namespace game::home
