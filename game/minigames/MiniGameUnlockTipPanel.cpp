#include "game/minigames/MiniGameUnlockTipPanel.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "game/core/language/Languages.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"

namespace game::minigames {

bool MiniGameUnlockTipPanel::Open() {
    if (ShareClass::languenow != lang::English) return false;
    static const std::vector<int> kNone;
    const std::vector<int>& levels = NewCelue::single ? NewCelue::single->Unlock_Levels() : kNone;
    auto& prefs = engine::io::Preferences::shared();
    const int current = prefs.getInt(ShareClass::NowlArr[lang::English]);
    const int slots = std::min(kSlots, static_cast<int>(levels.size()));
    for (int i = 0; i < slots; ++i) {
        const std::string marker = GameData::MiniGameUnlock(i, 0);
        if (levels[static_cast<std::size_t>(i)] - 1 > current || prefs.hasKey(marker)) continue;
        Index = i;
        if (Dialog::Creat("MiniGameUnlockTip", 0, true) == nullptr) {
            Index = -1;
            return false;
        }
        prefs.setInt(marker, 1);
        return true;
    }
    return false;
}

void MiniGameUnlockTipPanel::resetStatics() {
    Index = -1;
}

}  // namespace game::minigames
