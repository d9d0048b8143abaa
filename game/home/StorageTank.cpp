/*
 * Decides when the tank's dialog is due and plays the coins that fall into the tank. Open works
 * from stored preferences and gives each of its two notices once, passing the chosen form to the
 * dialog through the static flag first. The animation class staggers its coins by a fixed step and
 * skips references that no longer resolve. Anim reports every landing, while Full reports a single
 * time at the end.
 */
#include "game/home/StorageTank.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace game::home {

bool StorageTank::Open() {
    auto& prefs = engine::io::Preferences::shared();
    // Availability is tested before any marker is written, so a dialog that cannot be opened yet
    // does not use up its notice.
    if (prefs.getInt("StorageTankUser") != 1 || !Dialog::Available("StorageTank")) return false;
    if (!prefs.hasKey("StorageTankGuide")) {
        prefs.setInt("StorageTankGuide", 1);
        // Set before Creat, so the dialog can already read its form while it is being created.
        first = true;
    } else if (prefs.getInt("StorageTankMoney") == kFull && !prefs.hasKey("StorageTankFullGuide")) {
        prefs.setInt("StorageTankFullGuide", 1);
        first = false;
    } else {
        // Reached when the introduction has been given and either the tank does not stand at 1000
        // or the full notice has been given too.
        return false;
    }
    return Dialog::Creat("StorageTank", 0, true) != nullptr;
}

void StorageTankAnim::Anim(std::function<void()> callback) {
    engine::Node* target = tank.get();
    for (std::size_t i = 0; i < coins.size(); ++i) {
        engine::Image* coin = coins[i].get();
        if (coin == nullptr || target == nullptr) continue;
        // Coins waiting for their turn stay invisible; each fades in as its own drop begins.
        coin->setAlpha(0);
        // Coin 2 starts at 0.3 s and lands at 0.8 s. A missing coin still takes up its step, so
        // the others keep their timing.
        const float start = kStep * static_cast<float>(i);
        engine::tween::fade(*coin, 1, 0.1f).setDelay(start);
        engine::tween::move(coin->node(), target->rect().worldPosition(), kDrop)
            .setDelay(start)
            .setEase(engine::Ease::InQuad)
            .onComplete([tankRef = tank, callback] {
                // The tween belongs to the coin; the tank may be gone by the time it lands.
                if (engine::Node* t = tankRef.get()) engine::tween::punchScale(*t, {0.1f, 0.1f, 0}, 0.2f);
                if (callback) callback();
            });
    }
}

void StorageTankAnim::Full(std::function<void()> callback) {
    engine::Node* target = tank.get();
    // Finds the end of the list without its missing tail, so the callback hangs on a coin that
    // exists. With coins 0 and 1 present and 2 gone, last is 2 and coin 1 reports the end.
    std::size_t last = coins.size();
    while (last > 0 && !coins[last - 1]) --last;
    for (std::size_t i = 0; i < last; ++i) {
        engine::Image* coin = coins[i].get();
        if (coin == nullptr || target == nullptr) continue;
        const float start = kStep * static_cast<float>(i);
        const engine::Vec3 into = target->rect().worldPosition();
        const bool isLast = i + 1 == last;
        engine::Node* node = &coin->node();
        auto seq = engine::tween::sequence(node);
        seq.appendInterval(start)
            .append(engine::tween::move(*node, into, kDrop).setEase(engine::Ease::InQuad))
            .appendCallback([node, coin, isLast, callback] {
                // Spills from where it landed along a short arc.
                const engine::Vec3 out = node->rect().localPosition() + engine::Vec3{60, -40, 0};
                auto spill = engine::tween::localJump(*node, out, 40, 1, 0.4f);
                engine::tween::fade(*coin, 0, 0.4f);
                // The last coin also starts last, so its spill ends last: coin 4 finishes at 0.6 +
                // 0.5 + 0.4 = 1.5 s.
                if (isLast && callback) spill.onComplete(callback);
            });
    }
}

void StorageTank::resetStatics() {
    first = false;
}

}  // namespace game::home
