/*
 * Holds the one shared set of slots and calls through it with a default for an empty slot: nothing
 * happens, the height is 0, or the answer is false.
 */
#include "game/core/startup/CoreLinks.h"

namespace game {

CoreLinks& CoreLinks::get() {
    static CoreLinks links;
    return links;
}

// Assigns a fresh struct into the same object, so references obtained from `get` stay valid and
// see the emptied slots.
void CoreLinks::resetStatics() {
    get() = CoreLinks{};
}

void CoreLinks::visitSlots(const SlotVisitor& visit) const {
    // Compares sizes: a twelfth slot makes the struct larger than eleven and stops the build until
    // the count here is changed.
    static_assert(holdsSlots<CoreLinks>(11), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, setAdPauseType);
    WORDGAME_VISIT_SLOT(visit, resetRewardType);
    WORDGAME_VISIT_SLOT(visit, suggestBannerAdHeight);
    WORDGAME_VISIT_SLOT(visit, isAdCovering);
    WORDGAME_VISIT_SLOT(visit, refreshQuestsAfterLogin);
    WORDGAME_VISIT_SLOT(visit, loadDailyCalendar);
    WORDGAME_VISIT_SLOT(visit, ligatureIsSynonyms);
    WORDGAME_VISIT_SLOT(visit, checkDailyBox);
    WORDGAME_VISIT_SLOT(visit, loadDefinitions);
    WORDGAME_VISIT_SLOT(visit, resetLevelTimers);
    WORDGAME_VISIT_SLOT(visit, clearVocabulary);
}

void CoreLinks::adPauseType(int type) {
    if (get().setAdPauseType) get().setAdPauseType(type);
}

float CoreLinks::bannerHeight() {
    return get().suggestBannerAdHeight ? get().suggestBannerAdHeight() : 0.f;
}

bool CoreLinks::adCovering() {
    return get().isAdCovering && get().isAdCovering();
}

}  // namespace game
