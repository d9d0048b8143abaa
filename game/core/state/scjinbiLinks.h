#pragma once
// Calls the coin wallet makes into parts of the game above the core (the cloud save, the special
// offer, the quests, the shop, the letter wheel, the home theme's coin). The game fills the slots
// at start-up; an empty slot does what a run without that part would: no upload, no offer, no quest.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace engine {
class Node;
}

namespace game {

struct scjinbiLinks {
    // `Myfb.single.SynchronizeData("update")` when the cloud-save object exists.
    std::function<void()> syncCloud;
    // `Special.single.isSpecial()` when the scene has a special-offer button.
    std::function<void()> refreshSpecialOffer;
    // `taskInformation.TotalCoinsCost` += coins.
    std::function<void(int coins)> addCoinsSpent;
    // `shangcParent.shangcbtn(1)`: true when the shop opened.
    std::function<bool()> openShop;
    // A letter of the wheel is held in a swipe (`KeyParent.keys` not empty).
    std::function<bool()> swipeInProgress;
    // `Theme_CoinAnim.Scatter` on `coin`, then its flight of `flightSeconds` to `target` (world).
    std::function<void(engine::Node& coin, float flightSeconds, engine::Vec3 target)> scatterCoin;

    static scjinbiLinks& get();
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;
};
WORDGAME_RESET_STATICS(scjinbiLinks);

}  // namespace game
