#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;

template <class Fn>
void guarded(const char* step, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError(std::string(step) + " failed: " + e.what());
    }
}
}  // namespace

Engine::Engine(Vec2 screenSize)
    : scheduler_(time_), scenes_(nullptr), staging_(nullptr), screenSize_(screenSize) {
    if (gCurrent) logError("a second engine replaces the running one");
    gCurrent = this;
    scenes_ = std::make_unique<SceneManager>();
    staging_ = std::make_unique<Scene>("(staging)");
}

Engine::~Engine() {
    scenes_->unloadAll();
    staging_->destroyAll();
    runDestroys();
    extensions_.clear();
    scheduler_.clear();
    scenes_.reset();
    staging_.reset();
    if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::current() {
    if (gCurrent == nullptr) {
        // Straight to stderr: a test's log sink may swallow the line, and nothing runs after this.
        std::fputs("Engine::current() called with no engine running (check Engine::hasCurrent())\n", stderr);
        std::abort();
    }
    return *gCurrent;
}
bool Engine::hasCurrent() {
    return gCurrent != nullptr;
}

void Engine::addLive(Behaviour& b) {
    b.liveSlot_ = live_.size();
    live_.push_back(&b);
}

void Engine::removeLive(Behaviour& b) {
    if (b.liveSlot_ < live_.size() && live_[b.liveSlot_] == &b) {
        live_[b.liveSlot_] = nullptr;
        liveHoles_ = true;
    }
}

std::size_t Engine::liveBehaviourCount() const {
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](auto* b) { return b; }));
}

void Engine::compactLive() {
    if (!liveHoles_) return;
    std::erase(live_, nullptr);
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveSlot_ = i;
    liveHoles_ = false;
}

void Engine::deliverAppEvents() {
    auto deliver = [this](std::vector<bool>& pending, bool& state, Signal<bool>& signal, bool focus) {
        for (const bool value : std::exchange(pending, {})) {
            if (value == state) continue;
            state = value;
            const std::size_t n = live_.size();
            for (std::size_t i = 0; i < n; ++i) {
                Behaviour* b = live_[i];
                if (!b || !b->live_) continue;
                guarded(focus ? "onApplicationFocus" : "onApplicationPause",
                        [&] { focus ? b->onApplicationFocus(value) : b->onApplicationPause(value); });
            }
            signal.emit(value);
        }
    };
    deliver(pendingFocus_, focused_, focusChanged, true);
    deliver(pendingPause_, paused_, pauseChanged, false);
}

void Engine::runStarts() {
    for (Ref<Behaviour>& ref : std::exchange(pendingStarts_, {})) {
        Behaviour* b = ref.get();
        if (!b || !b->live_ || b->started_) continue;
        b->started_ = true;
        guarded("start", [&] { b->start(); });
    }
}

void Engine::runUpdates(bool late) {
    const std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = live_[i];
        if (!b || !b->live_ || !b->started_) continue;
        if (late)
            guarded("lateUpdate", [&] { b->lateUpdate(); });
        else
            guarded("update", [&] { b->update(); });
    }
}

void Engine::runDestroys() {
    // Destroy steps may destroy more; keep going until nothing is left.
    while (!destroyNodes_.empty() || !destroyBehaviours_.empty()) {
        for (Ref<Behaviour>& ref : std::exchange(destroyBehaviours_, {})) {
            Behaviour* b = ref.get();
            if (!b) continue;
            Node& owner = b->node();
            b->runDestroy();
            std::erase_if(owner.behaviours_, [b](const auto& p) { return p.get() == b; });
        }
        for (Ref<Node>& ref : std::exchange(destroyNodes_, {})) {
            Node* n = ref.get();
            if (!n || !n->parent_) continue;
            n->runDestroy();
            n->detach();  // frees the subtree
        }
    }
}

double Engine::secondsUntilWork() const {
    if (quitRequested_ || !pendingStarts_.empty() || !destroyNodes_.empty() || !destroyBehaviours_.empty() ||
        !pendingFocus_.empty() || !pendingPause_.empty() || input_.active() || !mainThread_.empty() ||
        scenes_->hasPendingWork())
        return 0;
    double soonest = scheduler_.secondsUntilDue();
    if (wakeWithin_ <= 0)
        return 0;
    else if (wakeWithin_ < kNoWorkDue && time_.timeScale > 0)
        soonest = std::min(soonest, wakeWithin_ / time_.timeScale);
    for (const auto& [type, part] : extensions_) soonest = std::min(soonest, part->secondsUntilWork());
    return std::max(soonest, 0.0);
}

void Engine::frame(double realDelta) {
    wakeWithin_ = kNoWorkDue;
    input_.beginFrame();
    deliverAppEvents();
    time_.advance(realDelta);
    runStarts();
    pointerPhase.emit();
    runUpdates(false);
    scheduler_.step();
    tweenPhase.emit();
    runUpdates(true);
    mainThread_.drain();
    runDestroys();
    scenes_->step();
    compactLive();
    endOfFrame.emit();
    drawPhase.emit();
}

}  // namespace engine
