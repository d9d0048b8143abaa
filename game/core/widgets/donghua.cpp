/*
 * Runs one endless tween chosen by Type and keeps its handle across disables. The first enable
 * creates the tween, disabling pauses it, and a later enable restarts it.
 */
#include "game/core/widgets/donghua.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace game {

using engine::Ease;
using engine::LoopType;

void donghua::onEnable() {
    // While the tween is active Type and zerotype are not read again, so changing them has no
    // effect on it.
    if (tween.isActive()) {
        tween.restart();
        return;
    }
    engine::Node& n = node();
    switch (Type) {
        case 0:
            // A zerotype of 2 turns 720 degrees in 10 s; linear easing keeps the speed even where
            // the loop restarts.
            tween = engine::tween::rotate(n, zerotype * 360.f, 10)
                        .setEase(Ease::Linear)
                        .setLoops(-1, LoopType::Restart);
            break;
        case 1:
            if (auto* image = n.component<engine::Graphic>())
                tween = engine::tween::fade(*image, 0, 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
            break;
        case 2:
            // Starts at the low end, so the yoyo swings between 0.99 and 1.01, 1.6 s each way.
            n.rect().setLocalScale({1, 0.99f, n.rect().localScale().z});
            tween = engine::tween::scaleY(n, 1.01f, 1.6f).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
            break;
        default:
            break;
    }
}

void donghua::Pause() {
    tween.pause();
}

void donghua::Restart() {
    tween.restart();
}

// Runs in a separate sequence of 0.3 s that ends at a height scale of 1 and is not held in
// `tween`.
void donghua::suDongh() {
    engine::Node& n = node();
    auto squash = engine::tween::sequence(&n);
    squash.append(engine::tween::scaleY(n, 1.05f, 0.1f).setEase(Ease::Linear))
        .append(engine::tween::scaleY(n, 0.95f, 0.1f).setEase(Ease::Linear))
        .append(engine::tween::scaleY(n, 1, 0.1f).setEase(Ease::Linear));
}

}  // namespace game
