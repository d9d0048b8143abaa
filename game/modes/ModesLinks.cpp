#include "game/modes/ModesLinks.h"

#include "game/core/startup/CoreLinks.h"
#include "game/modes/DailySave.h"

namespace game::modes {

void installModesLinks() {
    CoreLinks::get().loadDailyCalendar = [] { DailySave::init(); };
}

}  // namespace game::modes
