/*
 * Moves the letter keys of the wheel and turns touches on them into a swipe. A press or an entry
 * with the finger down ends in panduan(), which extends, shortens or drops the static list of
 * selected keys shared by the whole wheel. Each change goes through the virtual gaibianzt(), where
 * Kthemes updates the curve, the vine and the word preview. Travel runs as coroutines that hold
 * shuffleflag while the key moves, and a touch on such a key drops the swipe.
 */
#include "game/level/KeyParent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchArea.h"
#include "engine/ui/UITweens.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Generalfunction.h"
#include "game/level/GUIBezierPath.h"
#include "game/level/GameScene.h"
#include "game/level/LevelBridge.h"
#include "game/level/Theme_LeafAnim.h"
#include "game/level/tishi.h"
#include "game/level/xsTextP.h"

namespace game {
namespace {

// Seconds for one leg of a key's travel; spin and scaling use the same time, so they end with the
// movement.
constexpr float kTravel = 0.3f;

// Curve from a at u = 0 to b at u = 1, bent towards q; at u = 0.5 it gives a/4 + q/2 + b/4.
engine::Vec2 quadratic(engine::Vec2 a, engine::Vec2 q, engine::Vec2 b, float u) {
    return engine::lerp(engine::lerp(a, q, u), engine::lerp(q, b, u), u);
}

// The key's touch box: its look's size, but never more than 0.7 of the distance between
// neighbouring key centres. Half the diagonal of such a box is under half that distance, so however
// the keys are tilted neighbours' boxes stay apart and a touch never lands on the farther key.
float touchSide(float intended, float spacing) {
    constexpr float kShareOfSpacing = 0.7f;
    return spacing > 0 ? std::min(intended, kShareOfSpacing * spacing) : intended;
}

bool maskShown() {
    engine::Node* mask = ShareClass::zhepanl();
    return mask != nullptr && mask->activeSelf();
}

}  // namespace

void KeyParent::pruneKeys() {
    std::erase_if(keys, [](const engine::Ref<KeyParent>& k) { return !k; });
}

bool KeyParent::isSelected(const KeyParent& key) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const engine::Ref<KeyParent>& k) { return k.get() == &key; });
}

void KeyParent::start() {
    // The list is static, so any key that starts empties the swipe of the whole wheel.
    keys.clear();
}

engine::Node* KeyParent::badge() const {
    return NumInGameT ? NumInGameT->node().parent() : nullptr;
}

// The number is stored in every case but shown only while buykey is set. At 0 or less the badge
// shrinks away and the key is tinted as used up.
void KeyParent::setNuminG(int v) {
    _numinG = v;
    if (!buykey) return;
    if (v > 0) {
        if (NumInGameT) NumInGameT->setText(std::to_string(v));
    } else {
        if (engine::Node* b = badge()) b->rect().setLocalScale(0.f);
        keySetForbuy(true);
    }
}

void KeyParent::keyNumSet(bool show, bool pop) {
    engine::Node* b = badge();
    if (b != nullptr) {
        if (!pop) {
            b->rect().setLocalScale(show ? 1.f : 0.f);
        } else if (_numinG != 0) {
            engine::tween::kill(*b);
            auto seq = engine::tween::sequence(b);
            seq.append(engine::tween::scale(*b, 1.3f, 0.3f)).append(engine::tween::scale(*b, 1.f, 0.1f));
        }
    }
    // Runs last because it may undo the scale set above: with buykey set and a count of 0 the
    // badge goes back to scale 0.
    if (show) setNuminG(_numinG);
}

void KeyParent::yingactive(bool on) {
    if (!yinimage) return;
    engine::Image& glow = *yinimage;
    glow_.kill();
    engine::tween::kill(glow.node());
    if (!on) {
        glow.node().setActive(false);
        return;
    }
    glow.node().setActive(true);
    glow.setColor({1, 1, 1, 0.5f});
    auto seq = engine::tween::sequence(&glow.node());
    seq.append(engine::tween::fade(glow, 1.f, 1.f)).append(engine::tween::fade(glow, 0.5f, 1.f)).setLoops(-1);
    glow_ = seq;
}

// Tilts the key at random and the badge by the opposite angle, say 7 and -7. Folding the start
// angle into -180 to 180 drops whole turns left by the travel spins: from 357 to 5 the key turns 8
// degrees, not 352 back.
void KeyParent::tiaoz() {
    if (!tz) return;
    const int a = engine::Random::shared().range(-10, 10);
    // The shortest way from wherever the last turn left the key.
    auto turn = [](engine::Node& n, float target) {
        float from = std::fmod(n.rect().localRotation(), 360.f);
        if (from > 180) from -= 360;
        if (from <= -180) from += 360;
        n.rect().setLocalRotation(from);
        engine::tween::rotate(n, target, 0.2f).setEase(engine::Ease::Linear);
    };
    turn(node(), static_cast<float>(a));
    if (engine::Node* b = badge()) turn(*b, static_cast<float>(-a));
}

void KeyParent::setRectposition(engine::Vec2 p) {
    if (!hasvalue) {
        hasvalue = true;
        node().rect().setAnchoredPosition(p);
        lastV = p;
        node().setActive(true);
        return;
    }
    if (shuffleId_) stopSequence(shuffleId_);
    // A stopped shuffle may have left the key anywhere, so it first jumps to lastV, the place that
    // travel was heading for.
    node().rect().setAnchoredPosition(lastV);
    const engine::Vec2 from = lastV;
    lastV = p;
    shuffleId_ = startSequence(shufflePath(from, p));
}

void KeyParent::DoinitActor(engine::Vec2 p) {
    if (flyId_) stopSequence(flyId_);
    node().rect().setAnchoredPosition(lastV);
    lastV = p;
    flyId_ = startSequence(flyIn(p));
}

engine::Task KeyParent::flyIn(engine::Vec2 p) {
    co_await engine::wait(0.65);
    shuffleflag = true;
    engine::Node& n = node();
    engine::tween::rotate(n, -360.f, kTravel);
    engine::tween::scale(n, 1.f, kTravel);
    // Half of p plus p turned by 90 degrees, which makes the path bulge sideways: for p = (100, 0)
    // q is (50, 100) and the midpoint is (50, 50).
    const engine::Vec2 q{p.x / 2 - p.y, p.y / 2 + p.x};
    float t = 0;
    while (true) {
        t = std::min(t + engine::Time::deltaTime(), kTravel);
        if (t >= kTravel) break;
        n.rect().setAnchoredPosition(quadratic({0, 0}, q, p, t / kTravel));
        co_await engine::nextFrame();
    }
    n.rect().setAnchoredPosition(p);
    tiaoz();
    shuffleflag = false;
}

// Travels to the wheel centre, waits 0.1 s and travels out to p, about 0.7 s in all. The exact end
// point is set after each loop, since the loop breaks before drawing it.
engine::Task KeyParent::shufflePath(engine::Vec2 c, engine::Vec2 p) {
    shuffleflag = true;
    engine::Node& n = node();
    engine::tween::rotate(n, -360.f, kTravel);
    engine::tween::scale(n, 0.75f, kTravel);
    const engine::Vec2 q1{c.y + c.x / 2, c.y / 2 - c.x};
    float t = 0;
    while (true) {
        t = std::min(t + engine::Time::deltaTime(), kTravel);
        if (t >= kTravel) break;
        n.rect().setAnchoredPosition(quadratic(c, q1, {0, 0}, t / kTravel));
        co_await engine::nextFrame();
    }
    n.rect().setAnchoredPosition({0, 0});
    co_await engine::wait(0.1);
    engine::tween::rotate(n, 360.f, kTravel);
    engine::tween::scale(n, 1.f, kTravel);
    const engine::Vec2 q2{p.y + p.x / 2, p.y / 2 - p.x};
    t = 0;
    while (true) {
        t = std::min(t + engine::Time::deltaTime(), kTravel);
        if (t >= kTravel) break;
        n.rect().setAnchoredPosition(quadratic({0, 0}, q2, p, t / kTravel));
        co_await engine::nextFrame();
    }
    n.rect().setAnchoredPosition(p);
    tiaoz();
    shuffleflag = false;
}

void KeyParent::onPointerDown(engine::PointerEventData&) {
    if (CoreLinks::adCovering()) return;
    press = true;
    panduan();
}

void KeyParent::onPointerEnter(engine::PointerEventData&) {
    if (CoreLinks::adCovering() || !press) return;
    panduan();
}

void KeyParent::panduan() {
    // Needed before keys.back() and the entry before it are used, as they are dereferenced without
    // a check.
    pruneKeys();
    // huacflag lets a key work under the mask or while Epanlf is set, but a moving key is refused
    // regardless.
    if (shuffleflag || (!huacflag && (maskShown() || ShareClass::Epanlf))) {
        clear();
        // A dropped swipe leaves no word behind for the finger-up to judge.
        if (GameScene* game = GameScene::single.get())
            if (xsTextP* preview = game->xText.get()) preview->drop();
        return;
    }
    if (GUIBezierPath* path = GUIBezierPath::single.get()) path->SetParticleSystem(true);
    if (buykey && _numinG == 0) return;
    level::playSound("LetterSelect");
    const std::size_t n = keys.size();
    // Going back to the key before the last undoes one step: with C, A, T selected, entering A
    // removes T. It is popped before gaibianzt(false), so the preview refresh in there runs with T
    // already out.
    if (n >= 2 && keys[n - 2].get() == this) {
        KeyParent* last = keys.back().get();
        keys.pop_back();
        last->node().rect().setLocalScale(1.f);
        last->gaibianzt(false);
        return;
    }
    // Entering the last key again, or one further back than the step above, changes nothing in the
    // swipe.
    if (isSelected(*this)) return;
    if (n == 0)
        if (tishi* toast = tishi::single.get()) toast->oncomplete();
    keys.emplace_back(this);
    gaibianzt(true);
}

void Kthemes::awake() {
    if (!box2d) box2d = engine::Ref<engine::TouchArea>(node().component<engine::TouchArea>());
}

// Sizes are taken on enabling, so keynum and the key spacing must be set by then. With a spacing
// of 200 the cap is 140: a side of 190 becomes 140, while the 130 used for seven keys stays.
void Kthemes::onEnable() {
    const bool seven = keynum == 7;
    if (body) body->rect().setLocalScale({seven ? 0.9f : 0.95f, seven ? 0.9f : 0.95f, 1});
    if (box2d) {
        const float side = touchSide(seven ? 130.f : 190.f, Generalfunction::instance().keySpacing());
        box2d->setBoxSize({side, side});
    }
}

void Kthemes::settvalue(std::u32string letter) {
    v = std::move(letter);
    if (btn) btn->setSprite(level::letterSprite(v));
    // tiaoz() does nothing until this is set, so a key without a letter is never tilted.
    tz = true;
    tiaoz();
}

void Kthemes::keySetForbuy(bool on) {
    if (!btn) return;
    btn->setColor(on ? engine::Color{200 / 255.f, 200 / 255.f, 200 / 255.f, 200 / 255.f}
                     : engine::Color{1, 1, 1, 1});
}

void Kthemes::gaibianzt(bool selected) {
    if (GUIBezierPath* curve = guixian.get()) {
        if (selected) {
            // In the curve's panel space, also while a guide holds the key elsewhere.
            engine::Vec2 p = node().rect().localPosition().xy();
            // A guide may have moved the key under another parent, so its local position would not
            // fit the curve; going through world space does.
            if (curve->targetRect)
                p = curve->targetRect->rect().worldToLocal().apply(node().rect().worldPosition().xy());
            curve->addAnchorPoint({p.x, p.y, -10});
        } else {
            curve->removeAnchorPoint();
        }
    }
    if (face) face->setColor(selected ? engine::Color{1.f, 0.93f, 0.62f, 1} : engine::Color{1, 1, 1, 1});
    if (Theme_LeafAnim* vine = rattan.get()) {
        if (selected) {
            vine->node().setActive(true);
            vine->Grow();
        } else {
            vine->Degenerate();
        }
    }
    if (GameScene* game = GameScene::single.get())
        if (xsTextP* preview = game->xText.get()) preview->gengxingtext();
}

void Kthemes::clear() {
    // Works on a copy, so the loop does not depend on the shared list while gaibianzt() calls out
    // to other objects.
    const auto swipe = keys;
    for (const auto& k : swipe)
        if (k) k->gaibianzt(false);
    keys.clear();
}

void Kthemes::lizibof() {
    for (auto& effect : lizi)
        if (effect) effect->play();
}

void KeyParent::resetStatics() {
    keys.clear();
    press = false;
    keynum = 0;
    buykey = false;
}

void Kthemes::resetStatics() {
    guixian.reset();
}

}  // namespace game
