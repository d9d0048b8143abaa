#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A frame that jumps past more loops than this only reports this many step completions.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

void TweenCore::setTarget(Node* node) {
    target_ = Ref<Node>(node);
    hasTarget_ = node != nullptr;
}

double TweenCore::totalDuration() const {
    if (infinite()) return std::numeric_limits<double>::infinity();
    return delay + loopDuration() * std::max(loops, 1);
}

TweenCore::LoopPosition TweenCore::locate(double local) const {
    const double d = loopDuration();
    const int count = std::max(loops, 1);
    if (d <= 0) return {infinite() ? 0 : count - 1, 0, !infinite()};
    if (!infinite() && local >= d * count) return {count - 1, d, true};
    const int loop = static_cast<int>(std::floor(local / d));
    return {loop, local - loop * d, false};
}

void TweenCore::goTo(double position, bool forward) {
    elapsed = position;
    if (position < totalDuration()) completed = false;
    if (position < delay) {
        if (started_ && !forward) apply(0, 0), lastLoop_ = 0;
        return;
    }
    if (!started_) {
        started_ = true;
        startup();
        if (onStart) onStart();
    }
    const double d = loopDuration();
    const LoopPosition at = locate(position - delay);
    const int loop = at.loop;
    const bool done = at.done;
    const double t = d <= 0 || done ? 1.0 : std::clamp(at.inLoop / d, 0.0, 1.0);
    if (forward && onStepComplete) {
        for (int l = lastLoop_, n = 0; l < loop && n < kMaxLoopsPerStep; ++l, ++n) onStepComplete();
    }
    lastLoop_ = loop;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float progress = static_cast<float>(backwards ? 1 - t : t);
    apply(evaluateEase(ease, progress), loop);
    if (onUpdate) onUpdate();
    if (done && !completed) {
        completed = true;
        if (onStepComplete) onStepComplete();
        if (onComplete) onComplete();
    }
}

void TweenCore::rewind() {
    if (started_) apply(0, 0);
    elapsed = 0;
    lastLoop_ = 0;
    completed = false;
}

void TweenCore::kill(bool complete) {
    if (killed) return;
    if (complete && !infinite() && !lostTarget()) goTo(totalDuration(), true);
    killed = true;
    if (onKill) onKill();
}

TweenManager::TweenManager(Engine& engine)
    : engine_(engine), connection_(engine.tweenPhase.connect([this] { step(); })) {}

TweenManager::~TweenManager() {
    engine_.tweenPhase.disconnect(connection_);
}

TweenManager& TweenManager::current() {
    return Engine::current().extension<TweenManager>();
}

void TweenManager::add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::step() {
    const TimeState& time = engine_.time();
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->killed || t->parent) continue;
        if (t->lostTarget()) {
            t->killed = true;  // silently: its callbacks would reach a destroyed object
            continue;
        }
        if (t->paused) continue;
        t->goTo(t->elapsed + (t->unscaled ? time.unscaledDelta : time.deltaTime), true);
        if (t->completed && !t->killed) {
            t->killed = true;
            if (t->onKill) t->onKill();
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->parent; });
}

int TweenManager::killTarget(const Node& node, bool complete) {
    int count = 0;
    // Copy: kill callbacks may start or kill other tweens.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->killed || t->parent || t->target() != &node) continue;
        t->kill(complete);
        ++count;
    }
    return count;
}

double TweenManager::secondsUntilWork() const {
    // A tween in its delay counts too: its playhead moves with the frames.
    for (const auto& t : tweens_)
        if (!t->killed && !t->parent && !t->paused) return 0;
    return kNoWorkDue;
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                                  [](const auto& t) { return !t->killed && !t->parent; }));
}

}  // namespace engine
