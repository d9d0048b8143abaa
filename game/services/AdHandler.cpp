/*
 * Holds one process-wide queue of actions behind a mutex. Callers append to it, and drain takes
 * the actions off the front one by one and runs them. Each action runs with the lock released, so
 * it may itself queue another without deadlock.
 */
#include "game/services/AdHandler.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace game::ConfigUtility {
namespace {

struct Queue {
    std::mutex lock;
    std::deque<std::function<void()>> executeOnMainThreadQueue;
};

Queue& queue() {
    static Queue q;
    return q;
}

}  // namespace

void AdHandler::ExecuteOnMainThread(std::function<void()> action) {
    std::lock_guard lock(queue().lock);
    queue().executeOnMainThreadQueue.push_back(std::move(action));
}

void AdHandler::drain() {
    Queue& q = queue();
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(q.lock);
            if (q.executeOnMainThreadQueue.empty()) return;
            action = std::move(q.executeOnMainThreadQueue.front());
            q.executeOnMainThreadQueue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            engine::logError(std::string("ad callback failed: ") + e.what());
        }
    }
}

void AdHandler::resetStatics() {
    // The swap empties the queue under the lock; the dropped actions, and whatever they hold, are
    // destroyed after the lock is released.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue().lock);
        dropped.swap(queue().executeOnMainThreadQueue);
    }
}

}  // namespace game::ConfigUtility
