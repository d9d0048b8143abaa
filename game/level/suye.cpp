#include "game/level/suye.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "game/core/state/ShareClass.h"

namespace game {

int suye::getTreeNum() {
    return leavesFor(engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM()));
}

int suye::leavesFor(int finished) {
    // Later levels earn more leaves: 2 each for the first 10, then 3, 4, 6, 8 and 10; each line is
    // the running sum up to the end of its band.
    const int f = std::max(0, finished);
    if (f <= 10) return 2 * f;
    if (f <= 35) return 3 * f - 10;
    if (f <= 195) return 4 * f - 45;
    if (f <= 435) return 6 * f - 435;
    if (f <= 955) return 8 * f - 1305;
    return 10 * f - 3215;
}

}  // namespace game
