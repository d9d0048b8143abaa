/*
 * Builds the curtain and moves it with tweens. create places the pieces in their open positions,
 * start turns these into the open and closed tables and registers the instance, and Gather and
 * Separat then tween between the two tables. The state flag gates both: Gather acts only while it
 * is false, Separat only while it is true. GatherAndLoad finds the curtain through the instance,
 * so it closes nothing before start has run.
 */
#include "game/core/startup/TransitionCtrl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/UITweens.h"
#include "game/core/startup/PreLoading.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// Curtain layout on the 1080 x 1920 reference: each piece covers a quarter with some overlap and
// stands open beyond its corner.
constexpr Vec2 kPieceSize{700, 1100};
// Centres of the closed pieces. The first spans x -50 to 650 and y -1050 to 50, so it passes the
// screen's middle by 50 and the reference edges at 540 and -960.
constexpr std::array<Vec2, 4> kClosed = {Vec2{300, -500}, Vec2{-300, -500}, Vec2{300, 500}, Vec2{-300, 500}};
constexpr std::array<Vec2, 4> kOutward = {Vec2{1, -1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}};
constexpr Vec2 kOpenDistance{900, 1400};
constexpr std::array<const char*, 4> kColours = {"sky", "skyDeep", "skyDeep", "sky"};

engine::Node& makePiece(engine::Node& parent, const char* name, std::size_t i) {
    engine::Node& piece = parent.addChild(name);
    // For piece 0 this is (300 + 900, -500 - 1400) = (1200, -1900), wholly outside the reference
    // screen.
    const Vec2 open = kClosed[i] + kOutward[i] * kOpenDistance;
    piece.rect().place({0.5f, 0.5f}, open, kPieceSize);
    auto& image = piece.addBehaviour<engine::Image>();
    image.setSprite("ui/panel");
    image.setType(engine::Image::Type::Sliced);
    image.setColor(engine::paletteColor(kColours[i]));
    image.setRaycastTarget(false);
    return piece;
}

}  // namespace

float TransitionCtrl::curtainScale(engine::Vec2 screen) {
    if (screen.y <= 0) return 1;
    // The canvas matches height, so a wide screen shows more than 1080 units across: 1536 x 2048
    // shows 1440 and needs 1.333. 1080 x 2340 would give 0.82 and stays at 1.
    return std::max(1.7777778f * screen.x / screen.y, 1.f);
}

std::array<engine::Node*, 4> TransitionCtrl::pieces() const {
    return {rightDown.get(), leftDown.get(), rightUp.get(), leftUp.get()};
}

void TransitionCtrl::start() {
    instance = engine::Ref<TransitionCtrl>(this);
    state = false;
    const float s = curtainScale(engine::Engine::current().screenSize());
    node().rect().setLocalScale(Vec3{s, s, 1});
    const auto p = pieces();
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Scales the offsets in place, so this must run once per curtain. With s = 1.333 piece 0
        // opens at x 1600, its offset becomes -1200 and it closes at 400, which Gather divides by
        // s to get the local 300.
        offset2[i] = offset2[i] * s;
        // Positions in the curtain's scaled space, so the offsets scale with the pieces.
        separatePos[i] = p[i] ? p[i]->rect().localPosition() * s : Vec3{};
        gatherPos[i] = separatePos[i] + offset2[i];
    }
    engine::Node* top = &node();
    while (top->parent()) top = top->parent();
    // The keep request goes to the topmost node; a curtain made by create already lives in the
    // kept scene and skips it.
    if (top->scene() != &engine::Engine::current().scenes().keptScene()) top->keepAcrossScenes();
}

void TransitionCtrl::onDestroy() {
    // Clears the reference only if it is still this curtain, so one that registered later stays
    // reachable.
    if (instance.get() == this) instance.reset();
}

void TransitionCtrl::killTweens() {
    for (engine::Node* p : pieces())
        if (p) engine::tween::kill(*p);
    if (engine::Node* c = centre.get()) engine::tween::kill(*c);
}

void TransitionCtrl::Gather() {
    // The flag stays true until an opening has ended, so a call during the opening also returns
    // here.
    if (state) return;
    // Stops what is left of earlier tweens, which would otherwise pull the same nodes towards
    // other targets.
    killTweens();
    const float s = node().rect().localScale().x;
    const auto p = pieces();
    // The tables are in scaled units while localMove works inside the scaled node, hence the
    // division by s.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i]) engine::tween::localMove(*p[i], gatherPos[i] * (1 / s), delay0);
    if (engine::Image* img = centreImg.get()) engine::tween::fade(*img, 1, delay1).setDelay(delay1);
    if (engine::Node* c = centre.get()) {
        // Two sequences run side by side on the badge: both wait 0.35 s, overshoot until 0.7 s and
        // settle at 0.85 s, after the pieces have met at 0.5 s.
        auto grow = engine::tween::sequence(c);
        grow.appendInterval(delay1)
            .append(engine::tween::scale(*c, 1.1f, delay1))
            .append(engine::tween::scale(*c, 1.f, delay2));
        auto turn = engine::tween::sequence(c);
        turn.appendInterval(delay1)
            .append(engine::tween::rotate(*c, -5, delay1))
            .append(engine::tween::rotate(*c, 0, delay2));
    }
    // Set when the closing begins, not when it ends, so a second call cannot restart it.
    state = true;
    // Touches stop at once in the scene being left; Separat does not turn this node on again.
    if (engine::Scene* scene = engine::Engine::current().scenes().activeScene())
        if (engine::Node* events = scene->find("EventSystem")) events->setActive(false);
}

void TransitionCtrl::Separat() {
    if (!state) return;
    killTweens();
    const float s = node().rect().localScale().x;
    const auto p = pieces();
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (!p[i]) continue;
        auto move = engine::tween::localMove(*p[i], separatePos[i] * (1 / s), delay0).setDelay(delay2);
        // All pieces take equally long, so the last one alone reports the end, after 0.15 + 0.5 s.
        // The Ref keeps the callback from touching a destroyed curtain.
        if (i == 3) {
            engine::Ref<TransitionCtrl> self(this);
            move.onComplete([self] {
                if (TransitionCtrl* t = self.get()) t->state = false;
            });
        }
    }
    // Without that piece no completion would arrive, and later Gather calls would be refused.
    if (!p[3]) state = false;
    if (engine::Image* img = centreImg.get()) engine::tween::fade(*img, 0, delay1).setDelay(delay2);
    if (engine::Node* c = centre.get()) {
        engine::tween::scale(*c, 0.8f, delay1).setDelay(delay2);
        engine::tween::rotate(*c, 10, delay1).setDelay(delay2);
    }
}

TransitionCtrl& TransitionCtrl::create() {
    engine::Node& root = engine::Engine::current().scenes().keptScene().createNode("TransitionCanvas");
    auto& canvas = root.addBehaviour<engine::Canvas>();
    canvas.setSortingOrder(1000);
    auto& scaler = root.addBehaviour<engine::CanvasScaler>();
    scaler.setMatchWidthOrHeight(1);

    engine::Node& curtain = root.addChild("TransitionCtrl");
    curtain.rect().place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto& ctrl = curtain.addBehaviour<TransitionCtrl>();
    const char* names[] = {"rightDown", "leftDown", "rightUp", "leftUp"};
    engine::Ref<engine::Node>* slots[] = {&ctrl.rightDown, &ctrl.leftDown, &ctrl.rightUp, &ctrl.leftUp};
    for (std::size_t i = 0; i < 4; ++i) {
        *slots[i] = engine::Ref<engine::Node>(makePiece(curtain, names[i], i));
        // The way from open to closed, opposite to the outward direction: (-900, 1400) for piece
        // 0.
        const Vec2 d = kOutward[i] * kOpenDistance * -1.f;
        ctrl.offset2[i] = Vec3{d.x, d.y, 0};
    }
    engine::Node& centre = curtain.addChild("centre");
    centre.rect().place({0.5f, 0.5f}, {0, 0}, {300, 300});
    centre.rect().setLocalScale(0.8f);
    auto& badge = centre.addBehaviour<engine::Image>();
    badge.setSprite("ui/circle");
    // Transparent until Gather fades it in; the scale of 0.8 above is also the one Separat returns
    // to.
    badge.setColor(engine::paletteColor("gold").withAlpha(0));
    badge.setRaycastTarget(false);
    ctrl.centre = engine::Ref<engine::Node>(centre);
    ctrl.centreImg = engine::Ref<engine::Image>(badge);
    return ctrl;
}

void TransitionCtrl::GatherAndLoad(engine::Behaviour& screen, std::string scene, std::string callName) {
    // Without a curtain the scene still loads, after the same delay. The 1.5 s outlast the 0.85 s
    // closing animation.
    if (TransitionCtrl* curtain = instance.get()) curtain->Gather();
    screen.invoke(
        std::move(callName), [scene] { PreLoading::loadScene(scene); }, LoadDelay);
}

void TransitionCtrl::resetStatics() {
    instance.reset();
}

}  // namespace game
