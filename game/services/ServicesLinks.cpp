/*
 * Keeps the one shared set of link slots and lists them for a visitor.
 */
#include "game/services/ServicesLinks.h"

namespace game {

ServicesLinks& ServicesLinks::get() {
    static ServicesLinks links;
    return links;
}

void ServicesLinks::resetStatics() {
    get() = ServicesLinks{};
}

void ServicesLinks::visitSlots(const SlotVisitor& visit) const {
    // Raise this count together with the list below when a slot is added.
    static_assert(holdsSlots<ServicesLinks>(4), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, offerSecondsLeft);
    WORDGAME_VISIT_SLOT(visit, swipeInProgress);
    WORDGAME_VISIT_SLOT(visit, startWeeklyCard);
    WORDGAME_VISIT_SLOT(visit, completeDefinitionPurchase);
}

}  // namespace game
