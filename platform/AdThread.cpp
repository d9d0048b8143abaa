#include "platform/AdThread.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace platform {
namespace {

// Earliest due first; posting order among equals.
struct Later {
    template <class Job>
    bool operator()(const Job& a, const Job& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

}  // namespace

AdThread::AdThread(std::string name) : state_(std::make_shared<State>()) {
    state_->name = std::move(name);
    thread_ = std::thread([state = state_] { run(state); });
    id_ = thread_.get_id();
}

AdThread::~AdThread() {
    std::vector<Job> dropped;
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
        dropped.swap(state_->jobs);
    }
    state_->changed.notify_all();
    dropped.clear();  // outside the lock: what they hold may post here as it goes
    if (isCurrent())
        thread_.detach();  // the work running now is the last; the thread ends after it
    else
        thread_.join();
}

void AdThread::postAfter(double seconds, std::function<void()> work) {
    const auto delay =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, seconds)));
    {
        std::lock_guard lock(state_->mutex);
        if (state_->stopping) return;
        state_->jobs.push_back({Clock::now() + delay, state_->nextOrder++, std::move(work)});
        std::push_heap(state_->jobs.begin(), state_->jobs.end(), Later{});
    }
    state_->changed.notify_all();
}

void AdThread::run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    while (!state->stopping) {
        if (state->jobs.empty()) {
            state->changed.wait(lock);
            continue;
        }
        if (const auto due = state->jobs.front().due; due > Clock::now()) {
            state->changed.wait_until(lock, due);
            continue;
        }
        std::pop_heap(state->jobs.begin(), state->jobs.end(), Later{});
        std::function<void()> work = std::move(state->jobs.back().work);
        state->jobs.pop_back();
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            engine::logError(state->name + ": " + e.what());
        }
        work = nullptr;  // what it held may be the last hold on this thread's owner
        lock.lock();
    }
}

}  // namespace platform
