/*
 * Plays a panel's entrance once: awake collapses the title, its content and the close button, and
 * start tweens them open from there. Unset references are skipped.
 */
#include "game/core/dialogs/WindowsAnim.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace tween = engine::tween;
using engine::Ease;

void WindowsAnim::awake() {
    if (engine::Node* n = title.get()) n->rect().setLocalScale({1, 0, 1});
    if (engine::Node* n = titleContent.get()) n->rect().setLocalScale({0, 1, 1});
    if (engine::Node* n = closeBtn.get()) n->rect().setLocalScale(0.f);
}

void WindowsAnim::start() {
    if (engine::Node* n = title.get()) tween::scaleY(*n, 1, 0.5f).setDelay(0.2f).setEase(Ease::OutBack);
    if (engine::Node* n = titleContent.get())
        tween::scaleX(*n, 1, 0.4f).setDelay(0.3f).setEase(Ease::OutBack);
    if (engine::Node* n = closeBtn.get()) tween::scale(*n, 1.f, 0.4f).setDelay(0.2f).setEase(Ease::OutBack);
    // The delay follows the list index, 0.04 s apart, so item 3 starts at 0.12 s and a skipped
    // inactive item leaves its gap. Each bounce is relative to the item's own scale and ends on
    // it.
    for (std::size_t i = 0; i < animObj.size(); ++i) {
        engine::Node* n = animObj[i].get();
        if (n == nullptr || !n->activeSelf()) continue;
        const engine::Vec3 s = n->rect().localScale();
        auto bounce = tween::sequence(n);
        bounce.appendInterval(static_cast<float>(i) * 0.04f)
            .append(tween::scale(*n, s * 1.05f, 0.15f))
            .append(tween::scale(*n, s * 0.975f, 0.2f))
            .append(tween::scale(*n, s, 0.15f));
    }
    for (auto& ref : MusicObj) {
        engine::Node* n = ref.get();
        if (n == nullptr) continue;
        // The swing back from 10 to -5 degrees takes twice as long as the steps around it, and the
        // last step returns to upright.
        auto wobble = tween::sequence(n);
        wobble.appendInterval(0.1f)
            .append(tween::rotate(*n, 10, 0.15f))
            .append(tween::rotate(*n, -5, 0.3f))
            .append(tween::rotate(*n, 0, 0.15f));
    }
}

}  // namespace game
