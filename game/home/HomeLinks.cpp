#include "game/home/HomeLinks.h"

#include "game/core/startup/CoreLinks.h"
#include "game/home/taskInformation.h"

namespace game::home {

HomeLinks& HomeLinks::get() {
    static HomeLinks links;
    return links;
}

void HomeLinks::resetStatics() {
    get() = HomeLinks{};
}

void HomeLinks::visitSlots(const SlotVisitor& visit) const {
    static_assert(holdsSlots<HomeLinks>(8), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, advanceGiftDate);
    WORDGAME_VISIT_SLOT(visit, reportDailyActive);
    WORDGAME_VISIT_SLOT(visit, questActive);
    WORDGAME_VISIT_SLOT(visit, hascash);
    WORDGAME_VISIT_SLOT(visit, doubleFreeCoin);
    WORDGAME_VISIT_SLOT(visit, openLevelComplete);
    WORDGAME_VISIT_SLOT(visit, loadChapterNames);
    WORDGAME_VISIT_SLOT(visit, leavesTotal);
}

void installHomeLinks() {
    CoreLinks::get().refreshQuestsAfterLogin = [] { taskInformation::instance().ReFreshForFB(); };
}

}  // namespace game::home
