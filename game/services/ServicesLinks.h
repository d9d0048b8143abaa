#pragma once
// Calls the services make into parts of the game above them (home, level, modes): the special-offer
// window, the letter wheel, the weekly card and the level-complete panel's definition purchase. The
// game fills the slots at start-up; an empty slot does what a run without that part would: no offer
// window, no swipe, no membership, no definition.
#include <functional>
#include "engine/core/StaticState.h"

#include "game/core/startup/LinkSlots.h"

namespace game {

struct ServicesLinks {
    // `shangcParent.timeSecond()`: seconds left of today's offer window, starting it when due.
    std::function<int()> offerSecondsLeft;
    // A letter of the wheel is held in a swipe (`KeyParent.keys` not empty).
    std::function<bool()> swipeInProgress;
    // A bought weekly card: the membership record starts now and is saved, the last-day notice goes.
    std::function<void()> startWeeklyCard;
    // A coin purchase completes the definition purchase of the level-complete panel that sent the
    // player to the shop, when one is pending.
    std::function<void()> completeDefinitionPurchase;

    static ServicesLinks& get();
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;
};
WORDGAME_RESET_STATICS(ServicesLinks);

}  // namespace game
