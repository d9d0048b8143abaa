/*
 * Holds the single table of start-up calls, built on first use, and lists its slots by name for a
 * visitor.
 */
#include "game/core/startup/SplashLinks.h"

namespace game {

SplashLinks& SplashLinks::get() {
    static SplashLinks links;
    return links;
}

void SplashLinks::resetStatics() {
    get() = SplashLinks{};
}

void SplashLinks::visitSlots(const SlotVisitor& visit) const {
    // Must equal the number of visits below, so a twelfth slot has to be listed here and the count
    // raised with it.
    static_assert(holdsSlots<SplashLinks>(11), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, makeKeptObjects);
    WORDGAME_VISIT_SLOT(visit, startFirebaseCheck);
    WORDGAME_VISIT_SLOT(visit, weeklyInit);
    WORDGAME_VISIT_SLOT(visit, subscribeWordCacheReset);
    WORDGAME_VISIT_SLOT(visit, setAnimationFrames);
    WORDGAME_VISIT_SLOT(visit, networkConnect);
    WORDGAME_VISIT_SLOT(visit, pingGoogle);
    WORDGAME_VISIT_SLOT(visit, loadOpenAd);
    WORDGAME_VISIT_SLOT(visit, showOpenAd);
    WORDGAME_VISIT_SLOT(visit, isShowingAd);
    WORDGAME_VISIT_SLOT(visit, setFlurryLog);
}

}  // namespace game
