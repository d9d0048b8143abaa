/*
 * Hands out answer cells and wheel keys from two pools of hidden objects and takes them back when
 * they are no longer needed. A getter first looks in its pool and instantiates its template under
 * the matching panel only when no live entry is left. The clear methods hide an object and append
 * it, while the getters take from the front, so the object that has waited longest is reused
 * first.
 */
#include "game/level/valueKeyarry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/level/GameScene.h"
#include "game/level/KeyParent.h"
#include "game/level/ValueParent.h"

namespace game {
namespace {

template <class T>
T* takeFirst(std::vector<engine::Ref<T>>& pool) {
    while (!pool.empty()) {
        engine::Ref<T> first = pool.front();
        // Erased before it is tested, so an entry whose object is gone is dropped for good and the
        // loop moves on to the next.
        pool.erase(pool.begin());
        if (first) return first.get();
    }
    return nullptr;
}

}  // namespace

void valueKeyarry::awake() {
    single = engine::Ref<valueKeyarry>(this);
}

ValueParent* valueKeyarry::Getvbtn() {
    if (ValueParent* cell = takeFirst(Valuelist)) {
        cell->node().setActive(true);
        // New or reused, a cell is handed out at scale 0, so it shows nothing until the caller
        // scales it up.
        cell->node().rect().setLocalScale(0.f);
        return cell;
    }
    engine::Node* made = engine::Engine::current().templates().instantiate(Valuebtn, valuePanl.get());
    if (made == nullptr) return nullptr;
    made->rect().setLocalScale(0.f);
    made->rect().setLocalPosition({0, 0, 0});
    return made->component<ValueParent>();
}

KeyParent* valueKeyarry::Getkbtn() {
    if (KeyParent* key = takeFirst(keylist)) {
        key->keySetForbuy(false);
        return key;
    }
    engine::Node* made = engine::Engine::current().templates().instantiate(Keybtn, keyPanl.get());
    if (made == nullptr) return nullptr;
    made->rect().setLocalPosition({0, 0, 0});
    made->rect().setLocalScale(GameScene::useLetterScaleShowAni ? 0.f : 1.f);
    return made->component<KeyParent>();
}

void valueKeyarry::clearK(KeyParent& key) {
    key.hasvalue = false;
    key.node().setActive(false);
    key.node().rect().setLocalRotation(0);
    keylist.emplace_back(&key);
}

void valueKeyarry::clearV(ValueParent& cell) {
    // A cell that is already spare is left alone; a second entry would let two later Getvbtn calls
    // hand out the same cell.
    const bool spare = std::any_of(Valuelist.begin(), Valuelist.end(),
                                   [&](const engine::Ref<ValueParent>& c) { return c.get() == &cell; });
    if (spare) return;
    cell.node().setActive(false);
    if (cell.xingpanl) cell.xingpanl->setActive(false);
    cell.setValue(U"", ValueParent::kEmpty);
    cell.hasStar = false;
    Valuelist.emplace_back(&cell);
}

void valueKeyarry::resetStatics() {
    single.reset();
}

}  // namespace game
