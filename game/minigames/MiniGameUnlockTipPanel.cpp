#include "game/minigames/MiniGameUnlockTipPanel.h"

#include <algorithm>

#include "engine/io/Preferences.h"
#include "game/core/language/Languages.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"

namespace game::minigames {

namespace {

const std::vector<int>& unlockLevels() {
    static const std::vector<int> kNone;
    return NewCelue::single ? NewCelue::single->Unlock_Levels() : kNone;
}

// The slots whose unlock level the English current level has reached and that are not marked yet,
// lowest first, each with its marker key; `fn` returns true to stop.
template <class Fn>
void eachNewlyReached(Fn fn) {
    const std::vector<int>& levels = unlockLevels();
    const auto& prefs = engine::io::Preferences::shared();
    const int current = prefs.getInt(ShareClass::NowlArr[lang::English]);
    const int slots = std::min(MiniGameUnlockTipPanel::kSlots, static_cast<int>(levels.size()));
    for (int i = 0; i < slots; ++i) {
        const std::string marker = GameData::MiniGameUnlock(i, 0);
        if (levels[static_cast<std::size_t>(i)] - 1 <= current && !prefs.hasKey(marker) && fn(i, marker))
            return;
    }
}

}  // namespace

bool MiniGameUnlockTipPanel::Open() {
    if (ShareClass::languenow != lang::English) return false;
    bool opened = false;
    eachNewlyReached([&opened](int slot, const std::string& marker) {
        Index = slot;
        if (Dialog::Creat("MiniGameUnlockTip", 0, true) == nullptr) {
            Index = -1;
            return true;
        }
        engine::io::Preferences::shared().setInt(marker, 1);
        opened = true;
        return true;
    });
    return opened;
}

void MiniGameUnlockTipPanel::UnlockCheck() {
    eachNewlyReached([](int, const std::string& marker) {
        engine::io::Preferences::shared().setInt(marker, 1);
        return false;
    });
}

bool MiniGameSelect::Open() {
    // German, French, Spanish and Portuguese share one order; English has a second one for its group.
    const bool newOrder = ShareClass::languenow == lang::English &&
                          engine::io::Preferences::shared().getInt("NewMiniGamesUser3_6") == 2;
    return Dialog::Creat(ShareClass::DFEP() ? "MiniGameSelectDFEP"
                         : newOrder         ? "MiniGameSelectNewOrder"
                                            : "MiniGameSelect",
                         0, true) != nullptr;
}

void MiniGameUnlockTipPanel::resetStatics() {
    Index = -1;
}

}  // namespace game::minigames
