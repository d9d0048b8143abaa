/*
 * Keeps named timers in one static table and fires the due ones once a frame from a single host
 * object. The table does not belong to the host, so timers stay when the host is destroyed and go
 * on once another host steps them. The host registers itself in awake, moves to the kept scene in
 * start if needed, and runs step from update.
 */
#include "game/core/runtime/ApplicationManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

Timer::Timer(float time) : start(engine::Time::time()), time(time) {}

void Timer::SetCallback(engine::Object& owner, std::function<void()> callback) {
    this->owner = engine::Ref<engine::Object>(owner);
    this->callback = std::move(callback);
}

ApplicationManager::Table& ApplicationManager::timerDic() {
    static Table table;
    return table;
}

engine::Ref<ApplicationManager>& ApplicationManager::host() {
    static engine::Ref<ApplicationManager> ref;
    return ref;
}

// Linear search in the order of adding. The iterator is valid only until the table next changes,
// because the table is a vector.
ApplicationManager::Table::iterator ApplicationManager::locate(std::string_view name) {
    auto& table = timerDic();
    return std::find_if(table.begin(), table.end(), [name](const auto& e) { return e.first == name; });
}

void ApplicationManager::AddTimer(const std::string& name, float time, bool refresh, engine::Object& owner,
                                  std::function<void()> callback) {
    auto it = locate(name);
    if (it != timerDic().end()) {
        // The existing timer keeps its period, callback and count; the new arguments are dropped.
        if (it->second.ownerAlive()) return;
        // The screen that added it is gone; its callback must never run again.
        timerDic().erase(it);
    }
    Timer timer(time);
    timer.SetCallback(owner, std::move(callback));
    timer.SetRefresh(refresh);
    timerDic().emplace_back(name, std::move(timer));
}

void ApplicationManager::RemoveTimer(std::string_view name) {
    if (auto it = locate(name); it != timerDic().end()) timerDic().erase(it);
}

void ApplicationManager::Clear() {
    timerDic().clear();
}

void ApplicationManager::Refresh() {
    for (auto& [name, timer] : timerDic()) timer.start = engine::Time::time();
}

void ApplicationManager::Refresh(std::string_view name) {
    if (auto it = locate(name); it != timerDic().end()) it->second.start = engine::Time::time();
}

// The pointer must not be kept across calls that add or remove timers. A timer whose owner is gone
// can still be found until step or AddTimer drops it.
const Timer* ApplicationManager::find(std::string_view name) {
    auto it = locate(name);
    return it == timerDic().end() ? nullptr : &it->second;
}

void ApplicationManager::step() {
    const float now = engine::Time::time();
    if (engine::Engine::hasCurrent() && engine::Engine::current().input().anyHeld()) {
        for (auto& [name, timer] : timerDic())
            if (timer.refresh) timer.start = now;
    }
    // Callbacks may add or remove timers, which invalidates iterators, so the loop walks a copy of
    // the names and looks each one up again. A name first added during this loop waits for the
    // next step.
    std::vector<std::string> names;
    names.reserve(timerDic().size());
    for (const auto& e : timerDic()) names.push_back(e.first);
    for (const auto& name : names) {
        auto it = locate(name);
        if (it == timerDic().end()) continue;
        if (!it->second.ownerAlive()) {
            timerDic().erase(it);
            continue;
        }
        Timer& timer = it->second;
        if (now - timer.start < timer.time) continue;
        // Counting restarts from now, not from the due time: with a period of 2 s and a start at
        // 10, a step at 15 fires once and the next firing is due at 17. It is set before the call
        // because the callback may remove this timer and leave the reference dangling.
        timer.start = now;
        auto callback = timer.callback;  // the call may change the table
        if (callback) callback();
    }
    // A frame loop that waits while nothing happens still wakes for the next firing.
    if (engine::Engine::hasCurrent())
        for (const auto& [name, timer] : timerDic())
            engine::Engine::current().wakeWithin(timer.start + timer.time - engine::Time::time());
}

ApplicationManager& ApplicationManager::EnsureHost() {
    if (ApplicationManager* h = host().get()) return *h;
    // With no host yet, this needs a current engine.
    engine::Node& node = engine::Engine::current().scenes().keptScene().createNode("ApplicationManager");
    return node.addBehaviour<ApplicationManager>();
}

void ApplicationManager::awake() {
    // One host steps the table; a second copy from a scene would step it twice a frame.
    if (host() && host().get() != this) {
        node().destroy();
        return;
    }
    host() = engine::Ref<ApplicationManager>(this);
}

void ApplicationManager::start() {
    auto& scenes = engine::Engine::current().scenes();
    // A host made by EnsureHost is already in the kept scene; only one placed in another scene has
    // to move.
    if (host().get() == this && node().scene() != &scenes.keptScene()) node().keepAcrossScenes();
}

void ApplicationManager::update() {
    if (host().get() == this) step();
}

void ApplicationManager::onDestroy() {
    if (host().get() == this) host().reset();
}

void ApplicationManager::resetStatics() {
    Clear();
    host().reset();
}

}  // namespace game
