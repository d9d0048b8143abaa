#include "game/level/suye.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "game/core/media/SpriteScriptableObject.h"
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

int suye::stageOf(int total) {
    const auto reached = std::upper_bound(levelnum.begin(), levelnum.end(), total) - levelnum.begin();
    return std::clamp(static_cast<int>(reached), 1, kStages);
}

void suye::Refresh() {
    num = getTreeNum();
    Grownum = stageOf(num);
}

int suye::lznum() {
    if (Grownum >= kStages) return kLastStageLeaves;
    const int stage = std::max(1, Grownum);
    return levelnum[static_cast<std::size_t>(stage)] - levelnum[static_cast<std::size_t>(stage - 1)];
}

int suye::lnum() {
    if (Grownum >= kStages) return kLastStageLeaves;
    const int stage = std::max(1, Grownum);
    return std::max(0, num) - levelnum[static_cast<std::size_t>(stage - 1)];
}

std::string suye::Growsprite() {
    const auto tree = SpriteScriptableObject::Load("Sprite/shu");
    if (!tree || Grownum < 1 || Grownum > static_cast<int>(tree->list.size())) return {};
    return tree->list[static_cast<std::size_t>(Grownum - 1)];
}

void suye::resetStatics() {
    num = -1;
    Grownum = 0;
}

}  // namespace game
