/*
 * Loops a fade sequence over three images: the first lights up with the second, goes dark, then
 * lights up with the third. A round is eight fades of 1 s and four pauses of 0.5 s, 10 s in all.
 */
#include "game/core/widgets/maxsudongh.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace game {

void maxsudongh::onEnable() {
    // A loop left from an earlier enable would fight the new one over the same alphas.
    loop_.kill();
    // All three images are needed; with one unset, no loop runs.
    for (const auto& image : imarr)
        if (!image) return;
    engine::Graphic& a = *imarr[0];
    engine::Graphic& b = *imarr[1];
    engine::Graphic& c = *imarr[2];
    namespace tween = engine::tween;
    loop_ = tween::sequence(&node());
    loop_.append(tween::fade(a, 1, 1))
        .append(tween::fade(b, 0.75f, 1))
        .appendInterval(0.5f)
        .append(tween::fade(b, 0, 1))
        .append(tween::fade(a, 0, 1))
        .appendInterval(0.5f)
        .append(tween::fade(a, 1, 1))
        .append(tween::fade(c, 1, 1))
        .appendInterval(0.5f)
        .append(tween::fade(c, 0, 1))
        .append(tween::fade(a, 0, 1))
        .appendInterval(0.5f);
    loop_.setLoops(-1);
}

}  // namespace game
