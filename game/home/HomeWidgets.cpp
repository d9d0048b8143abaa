/*
 * Drives four small display behaviours of the home screen, each of which does its work from
 * `start` or a later call. The two frame animations load their sprite names in `awake` into static
 * lists shared by their instances, and `start` then runs a coroutine that walks the list. The
 * static lists outlive a single node, so `resetStatics` is what makes the next `awake` load them
 * again. The sprite button reacts to its Button's down and up signals, and the start animation is
 * a tween sequence rebuilt on request.
 */
#include "game/home/HomeWidgets.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Selectable.h"
#include "game/core/media/SpriteScriptableObject.h"

namespace game::home {
namespace {

// The sprites of a named set, or none (logged by the loader).
std::vector<std::string> frames(const char* set) {
    auto loaded = SpriteScriptableObject::Load(set);
    return loaded ? loaded->list : std::vector<std::string>{};
}

}  // namespace

// ---- logo ----

void Theme_logoAnim::awake() {
    auto set = SpriteScriptableObject::Load("Sprite/logoAnim");
    if (!set) return;
    set->Init();
    logoSpritedir = set->nameSpriteDir;
    // The list is filled only while empty, because a second instance would otherwise append the
    // same frames again.
    if (loImgs.empty())
        for (const auto& [name, sprite] : logoSpritedir) loImgs.push_back(sprite);
}

void Theme_logoAnim::start() {
    spr = engine::Ref<engine::Image>(node().component<engine::Image>());
    startSequence(loop());
}

engine::Task Theme_logoAnim::loop() {
    co_await engine::wait(kFirstWait);
    for (;;) {
        // The last frame is the resting logo the image already shows.
        for (std::size_t i = 0; i + 1 < loImgs.size(); ++i) {
            if (engine::Image* image = spr.get()) image->setSprite(loImgs[i]);
            co_await engine::wait(kFrame);
        }
        // With 11 frames the loop shows 10 of them in 0.4 s, holds 2 s, then keeps the shine on
        // for 3.54 s. An empty list skips the frames but keeps this rhythm.
        co_await engine::wait(kHold);
        if (engine::Node* shine = saoguang.get()) shine->setActive(true);
        co_await engine::wait(kShine);
        co_await engine::wait(kFrame);
        if (engine::Node* shine = saoguang.get()) shine->setActive(false);
    }
}

void Theme_logoAnim::resetStatics() {
    loImgs.clear();
    logoSpritedir.clear();
}

// ---- gift box ----

void Theme_heziAnim::awake() {
    // The flag decides here, not the list, so a set that failed to load is not tried again until
    // `resetStatics`.
    if (heziHasInit) return;
    heziImgs = frames("Sprite/AnimationSprites");
    heziHasInit = true;
}

void Theme_heziAnim::start() {
    spr = engine::Ref<engine::Image>(node().component<engine::Image>());
    startSequence(playOnce());
}

engine::Task Theme_heziAnim::playOnce() {
    co_await engine::nextFrame();
    for (const std::string& frame : heziImgs) {
        if (engine::Image* image = spr.get()) image->setSprite(frame);
        co_await engine::wait(kFrame);
    }
}

void Theme_heziAnim::resetStatics() {
    heziImgs.clear();
    heziHasInit = false;
}

// ---- sprite button ----

void themebtn::start() {
    if (!im) im = engine::Ref<engine::Image>(node().component<engine::Image>());
    auto* button = node().component<engine::Button>();
    if (button == nullptr) return;
    // The Button's own transition is turned off, leaving the picture to the two handlers below.
    button->transition = engine::Selectable::Transition::None;
    button->onDown.connect(*this, [](themebtn& b) {
        if (b.im && !b.sp[1].empty()) b.im->setSprite(b.sp[1]);
    });
    button->onUp.connect(*this, [](themebtn& b) { b.showNormal(); });
}

void themebtn::showNormal() {
    if (im && !sp[0].empty()) im->setSprite(sp[0]);
}

// ---- alternative start animation ----

void Theme_startAniControl::start() {
    tween = engine::tween::sequence(&node());
}

void Theme_startAniControl::PlayStartAnimation() {
    namespace tw = engine::tween;
    // Ends the earlier sequence first, so that a second call cannot leave two of them scaling the
    // same nodes.
    tween.kill();
    tween = tw::sequence(&node());
    tween.setDelay(kStartDelay);
    const auto grow = [](engine::Node& n) { return tw::scale(n, 1.f, kGrow).setEase(engine::Ease::OutBack); };
    if (engine::Node* n = title.get()) tween.append(grow(*n));
    if (engine::Node* n = tree.get())
        tween.append(grow(*n).onComplete([ps = Ps] {
            if (ps) ps->play();
        }));
    if (engine::Node* n = playBtn.get()) tween.append(grow(*n));
    // The daily button is tested at call time, not when its turn comes. With every node bound it
    // starts after 5 + 3 * 0.4 + 0.5 = 6.7 s.
    if (engine::Node* daily = dailyBtn.get(); daily && daily->activeSelf())
        tween.appendInterval(kDailyPause).append(grow(*daily));
}

}  // namespace game::home
