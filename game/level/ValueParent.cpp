/*
 * Sizes, places and animates a letter box and records its letter and state. The base class handles
 * geometry, particles, the zoom and the glow of an empty box, while Vthemes supplies the sprite
 * letter and the guide frame through the virtual setValue and kuanforyd. Vthemes::awake replaces
 * the default vsize and fade, which setSize and glowLoop then read.
 */
#include "game/level/ValueParent.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/UITweens.h"
#include "game/core/runtime/EventManager.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"

namespace game {

void ValueParent::setSize(float side) {
    // Taken from the requested side before the themed margin is added: with vsize 190, a side of
    // 172 gives star and particles a scale of about 0.905, while the box itself becomes about
    // 193.2 wide.
    const float s = side / vsize;
    if (xingpanl) xingpanl->rect().setLocalScale({s, s, 1});
    if (istheme) {
        // The themed art has a margin: its box fills 172 of 190 units.
        side = side * 190.f / 172.f * 1.0166667f;
    } else if (kuang) {
        kuang->node().rect().setLocalScale({side / 120.f, side / 120.f, 1});
    }
    if (liziobj) liziobj->node().rect().setLocalScale(s);
    node().rect().setSizeDelta({side, side});
    kuanforyd(false);
}

void ValueParent::setPosition(float x, float y) {
    node().rect().setAnchoredPosition({x, y});
    PosX = x;
    PosY = y;
}

void ValueParent::resetPosition() {
    node().rect().setAnchoredPosition({PosX, PosY});
}

void ValueParent::setxing() {
    if (xingpanl) xingpanl->setActive(true);
}

void ValueParent::lizi() {
    if (liziobj) liziobj->play();
}

void ValueParent::ZoomPlay() {
    if (!imgTrans) return;
    engine::Node& holder = *imgTrans;
    // The callback runs 0.3 s later, so it checks a Ref in case the box is gone by then.
    engine::Ref<ValueParent> self(this);
    auto seq = engine::tween::sequence(&holder);
    seq.append(engine::tween::scale(holder, 1.1f, 0.3f))
        .appendCallback([self] {
            if (self) self->lizi();
        })
        .append(engine::tween::scale(holder, 0.74f, 0.15f))
        .append(engine::tween::scale(holder, 0.92f, 0.15f));
}

void ValueParent::onEnable() {
    if (node().childCount() > 1) imgTrans = engine::Ref<engine::Node>(&node().child(1));
    if (xingying) startSequence(glowLoop());
}

engine::Task ValueParent::glowLoop() {
    // The letter is tested once per two-second cycle, so a box filled midway still completes its
    // fade back.
    while (value.empty() && xingying) {
        engine::tween::fade(*xingying, 0.f, 1.f);
        co_await engine::wait(1.0);
        if (!xingying) break;
        engine::tween::fade(*xingying, fade, 1.f);
        co_await engine::wait(1.0);
    }
}

void Vthemes::awake() {
    fade = 0.5f;
    vsize = 190;
    rect = engine::Ref<engine::Node>(&node());
    EventManager::StartListening("BlackMask", this, &Vthemes::onBlackMask);
}

void Vthemes::onDestroy() {
    EventManager::StopListening("BlackMask", this, &Vthemes::onBlackMask);
}

void Vthemes::onBlackMask(bool shown) {
    GameScene* game = GameScene::single.get();
    // Once sucflag is set, the mask no longer changes the particles' visibility.
    if ((game && game->sucflag) || !liziobj) return;
    liziobj->node().setActive(!shown);
}

void Vthemes::setValue(std::u32string_view letter, int type) {
    if (!letter.empty()) {
        if (xingpanl) xingpanl->setActive(false);
        if (valueim) valueim->setSprite(level::letterSprite(letter));
    }
    // kClaimed skips this block, so value and tint stay as they were and only Vtype records the
    // claim. Of the other states, kEmpty gives alpha 0.
    if (type != kClaimed) {
        if (valueim) {
            engine::Color c{1, 1, 1, 0};
            if (type == kFilled) c.a = 1;
            if (type == kPale) c.a = 0.5f;
            valueim->setColor(c);
        }
        value = std::u32string(letter);
    }
    Vtype = type;
}

void Vthemes::kuanforyd(bool on) {
    if (kuang) kuang->node().setActive(on);
}

}  // namespace game
