/*
 * Holds the single set of slots, created on first use, and lists them for a visitor.
 */
#include "game/core/strategy/StrategyLinks.h"

namespace game {

StrategyLinks& StrategyLinks::get() {
    static StrategyLinks links;
    return links;
}

void StrategyLinks::resetStatics() {
    get() = StrategyLinks{};
}

void StrategyLinks::visitSlots(const SlotVisitor& visit) const {
    // The 9 counts the lines below; a new slot needs its own line and a higher count.
    static_assert(holdsSlots<StrategyLinks>(9), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, startAds);
    WORDGAME_VISIT_SLOT(visit, startAnalytics);
    WORDGAME_VISIT_SLOT(visit, reportCoinDayStay);
    WORDGAME_VISIT_SLOT(visit, reportDefinitionsUse);
    WORDGAME_VISIT_SLOT(visit, reportTestGroup);
    WORDGAME_VISIT_SLOT(visit, weeklyCardSubscribed);
    WORDGAME_VISIT_SLOT(visit, openDailyIntroduction);
    WORDGAME_VISIT_SLOT(visit, scheduleNotice);
    WORDGAME_VISIT_SLOT(visit, noticeWord);
}

}  // namespace game
