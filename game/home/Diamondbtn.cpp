#include "game/home/Diamondbtn.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"

namespace game::home {

void Diamondbtn::awake() {
    EventManager::StartListening("BlackMask", this, &Diamondbtn::onMask);
    listening_ = true;
    onPointerDownEvent.connect(*this, [](Diamondbtn& b) { b.Down(); });
    onPointerUpEvent.connect(*this, [](Diamondbtn& b) { b.Up(); });
    if (myse.isActive()) {
        myse.restart();
    } else {
        namespace tw = engine::tween;
        engine::Node* sweep = guan.get();
        engine::Node* diamond = Diamondbtnim ? &Diamondbtnim->node() : nullptr;
        if (sweep) sweep->rect().setLocalPosition(Startposition);
        if (diamond) diamond->rect().setLocalScale(1.f);
        myse = tw::sequence(&node());
        myse.appendInterval(delay);
        if (diamond)
            myse.append(tw::scale(*diamond, kPulse, scaletime)).append(tw::scale(*diamond, 1.f, scaletime));
        if (sweep)
            myse.append(
                tw::localMove(*sweep, endposition, finishtime).onComplete([ref = guan, back = Startposition] {
                    if (engine::Node* s = ref.get()) s->rect().setLocalPosition(back);
                }));
        myse.setLoops(-1);
        if (!_enable) pauseLoop();
    }
    const engine::Node* mask = ShareClass::zhepanl();
    onMask(mask != nullptr && mask->activeSelf());
}

void Diamondbtn::onDisable() {
    pauseLoop();
}

void Diamondbtn::onDestroy() {
    if (listening_) EventManager::StopListening("BlackMask", this, &Diamondbtn::onMask);
    listening_ = false;
}

void Diamondbtn::restartLoop() {
    myse.restart();
}

void Diamondbtn::pauseLoop() {
    myse.pause();
    // A paused loop leaves the button at rest.
    if (Diamondbtnim) Diamondbtnim->node().rect().setLocalScale(1.f);
    if (engine::Node* sweep = guan.get()) sweep->rect().setLocalPosition(Startposition);
}

void Diamondbtn::onMask(bool shown) {
    if (!_enable) return;
    if (engine::Node* fx = lizi.get()) fx->setActive(!shown);
    if (shown)
        pauseLoop();
    else
        restartLoop();
}

void Diamondbtn::setType(int n) {
    if (!_enable) return;
    if (n == 0) {
        restartLoop();
        if (beijingguangImg) beijingguangImg->setColor({1, 1, 1, 1});
        if (AdIconimg) AdIconimg->setColor(c[0]);
        if (Diamondbtnim) Diamondbtnim->setColor(c[0]);
        return;
    }
    pauseLoop();
    if (AdIconimg) AdIconimg->setColor(c[1]);
    if (beijingguangImg) beijingguangImg->setColor({1, 1, 1, 0});
    if (Diamondbtnim) Diamondbtnim->setColor(c[static_cast<std::size_t>(std::min(n, 3) - 1)]);
}

void Diamondbtn::setEnable(bool on) {
    if (on) {
        _enable = true;
        setType(0);
    } else {
        setType(2);
        _enable = false;
    }
    const engine::Node* mask = ShareClass::zhepanl();
    if (engine::Node* fx = lizi.get()) fx->setActive(on && !(mask != nullptr && mask->activeSelf()));
    if (on)
        restartLoop();
    else
        pauseLoop();
}

}  // namespace game::home
