#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Fixed-delta frames sum to a hair under round times; this keeps "wait 0.5 s" on the frame that reaches it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    clear();
}

Scheduler* Scheduler::current() {
    return Engine::hasCurrent() ? &Engine::current().scheduler() : nullptr;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    Scheduler* s = Scheduler::current();
    if (!s) {
        logError("a sequence waited outside a running engine; it will not resume");
        return;
    }
    s->await(*this, h);
}

SequenceId Scheduler::start(Behaviour& owner, Task task) {
    if (!task.valid()) return 0;
    const SequenceId id = ++lastId_;
    sequences_.emplace(id, Sequence{Ref<Behaviour>(owner), &owner, task.release()});
    resume(id, sequences_.at(id).root);
    return id;
}

void Scheduler::await(WaitAwaiter& a, std::coroutine_handle<> h) {
    Entry e{time_.frameCount, a.kind};
    switch (a.kind) {
        case WaitAwaiter::Kind::GameSeconds:
            e.due = time_.time + a.seconds;
            break;
        case WaitAwaiter::Kind::RealSeconds:
            e.due = time_.unscaledTime + a.seconds;
            break;
        case WaitAwaiter::Kind::Until:
            e.condition = std::move(a.condition);
            break;
        case WaitAwaiter::Kind::NextFrame:
            break;
    }
    e.sequence = currentSequence_;
    e.resume = h;
    if (currentSequence_ == 0) {
        logError("a sequence waited without being started through startSequence; it will not resume");
        return;
    }
    entries_.push_back(std::move(e));
}

void Scheduler::resume(SequenceId id, std::coroutine_handle<> h) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    const SequenceId outer = currentSequence_;
    currentSequence_ = id;
    it->second.running = true;
    h.resume();
    currentSequence_ = outer;
    it = sequences_.find(id);
    if (it == sequences_.end()) return;
    it->second.running = false;
    if (it->second.root.done() || it->second.cancelled) finish(id);
}

void Scheduler::finish(SequenceId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    Task::Handle root = it->second.root;
    sequences_.erase(it);
    dropWaits(id);
    if (root.done() && root.promise().error) {
        try {
            std::rethrow_exception(root.promise().error);
        } catch (const std::exception& e) {
            logError(std::string("a timed sequence failed: ") + e.what());
        } catch (...) {
            logError("a timed sequence failed");
        }
    }
    root.destroy();
}

void Scheduler::dropWaits(SequenceId id) {
    for (Entry& e : entries_)
        if (e.sequence == id) e.dead = true;
}

void Scheduler::stop(SequenceId id) {
    auto it = sequences_.find(id);
    if (it == sequences_.end()) return;
    if (it->second.running) {
        // A sequence that stops itself ends when it next suspends.
        it->second.cancelled = true;
        dropWaits(id);
        return;
    }
    finish(id);
}

void Scheduler::stopAll(const Behaviour& owner) {
    std::vector<SequenceId> ids;
    for (const auto& [id, seq] : sequences_)
        if (seq.ownerKey == &owner) ids.push_back(id);
    for (SequenceId id : ids) stop(id);
}

void Scheduler::invoke(Behaviour& owner, std::string name, std::function<void()> fn, double delay,
                       double repeat) {
    Entry e{time_.frameCount, WaitAwaiter::Kind::GameSeconds, time_.time + delay};
    e.ownerKey = &owner;
    e.owner = Ref<Behaviour>(owner);
    e.name = std::move(name);
    e.call = std::move(fn);
    e.repeat = repeat;
    entries_.push_back(std::move(e));
}

void Scheduler::cancelInvoke(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.sequence == 0 && e.ownerKey == &owner) e.dead = true;
}

void Scheduler::cancelInvoke(const Behaviour& owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.sequence == 0 && e.ownerKey == &owner && e.name == name) e.dead = true;
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view name) const {
    for (const Entry& e : entries_)
        if (!e.dead && e.sequence == 0 && e.ownerKey == &owner && e.name == name) return true;
    return false;
}

bool Scheduler::isDue(const Entry& e) const {
    if (e.frame >= time_.frameCount) return false;
    switch (e.kind) {
        case WaitAwaiter::Kind::GameSeconds:
            return time_.time + kTimeEpsilon >= e.due;
        case WaitAwaiter::Kind::RealSeconds:
            return time_.unscaledTime + kTimeEpsilon >= e.due;
        case WaitAwaiter::Kind::NextFrame:
            return true;
        case WaitAwaiter::Kind::Until:
            return e.condition();
    }
    return false;
}

void Scheduler::step() {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || !isDue(entries_[i])) continue;
        if (entries_[i].sequence != 0) {
            entries_[i].dead = true;
            resume(entries_[i].sequence, entries_[i].resume);
            continue;
        }
        if (!entries_[i].owner) {
            entries_[i].dead = true;
            continue;
        }
        auto call = entries_[i].call;
        if (entries_[i].repeat > 0) {
            entries_[i].due += entries_[i].repeat;
            entries_[i].frame = time_.frameCount;
        } else {
            entries_[i].dead = true;
        }
        try {
            call();
        } catch (const std::exception& ex) {
            logError(std::string("a delayed call failed: ") + ex.what());
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

double Scheduler::secondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (e.dead) continue;
        switch (e.kind) {
            case WaitAwaiter::Kind::GameSeconds:
                if (time_.timeScale > 0) soonest = std::min(soonest, (e.due - time_.time) / time_.timeScale);
                break;
            case WaitAwaiter::Kind::RealSeconds:
                soonest = std::min(soonest, e.due - time_.unscaledTime);
                break;
            case WaitAwaiter::Kind::NextFrame:
            case WaitAwaiter::Kind::Until:
                return 0;
        }
    }
    return std::max(soonest, 0.0);
}

void Scheduler::clear() {
    entries_.clear();
    while (!sequences_.empty()) {
        auto it = sequences_.begin();
        Task::Handle root = it->second.root;
        sequences_.erase(it);
        root.destroy();
    }
}

}  // namespace engine
