#include "game/core/strategy/StrategyLinks.h"

#include "game/core/startup/CoreLinks.h"
#include "game/core/strategy/NewCelue.h"

namespace game {

StrategyLinks& StrategyLinks::get() {
    static StrategyLinks links;
    return links;
}

void StrategyLinks::resetStatics() {
    get() = StrategyLinks{};
}

void StrategyLinks::visitSlots(const SlotVisitor& visit) const {
    static_assert(holdsSlots<StrategyLinks>(10), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, startAds);
    WORDGAME_VISIT_SLOT(visit, startAnalytics);
    WORDGAME_VISIT_SLOT(visit, reportCoinDayStay);
    WORDGAME_VISIT_SLOT(visit, reportDefinitionsUse);
    WORDGAME_VISIT_SLOT(visit, reportTestGroup);
    WORDGAME_VISIT_SLOT(visit, weeklyCardSubscribed);
    WORDGAME_VISIT_SLOT(visit, openDailyIntroduction);
    WORDGAME_VISIT_SLOT(visit, scheduleNotice);
    WORDGAME_VISIT_SLOT(visit, noticeWord);
    WORDGAME_VISIT_SLOT(visit, addCoins);
}

void installStrategyLinks() {
    auto& core = CoreLinks::get();
    core.appId = [] { return NewCelue::single ? NewCelue::single->GetAppid() : std::string(); };
    core.markSocialLogin = [] { NewCelue::fbFlag = true; };
}

}  // namespace game
