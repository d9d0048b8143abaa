#pragma once
// Runs timed sequences (coroutines) and delayed calls. Entries that come due in the same frame run in
// the order they began waiting; nothing that begins waiting in a frame resumes within that frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Behaviour;
struct TimeState;

using SequenceId = std::uint64_t;

class Scheduler {
  public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();

    // Runs `task` at once up to its first wait; it stops when its owner's node is deactivated or destroyed.
    SequenceId start(Behaviour& owner, Task task);
    void stop(SequenceId id);
    void stopAll(const Behaviour& owner);
    bool isRunning(SequenceId id) const { return sequences_.contains(id); }
    std::size_t runningCount() const { return sequences_.size(); }

    // Calls `fn` after `delay` seconds of game time, then every `repeat` seconds when repeat > 0.
    void invoke(Behaviour& owner, std::string name, std::function<void()> fn, double delay,
                double repeat = 0);
    void cancelInvoke(const Behaviour& owner);
    void cancelInvoke(const Behaviour& owner, std::string_view name);
    bool isInvoking(const Behaviour& owner, std::string_view name) const;

    // The step of the frame that resumes due sequences and fires due calls.
    void step();
    // Real seconds until an entry may come due: 0 when one polls every frame (a condition, the next
    // frame), infinity when none waits (game-time waits never come due while time is stopped).
    double secondsUntilDue() const;
    void clear();

    // Used by the awaiters of Task.h.
    static Scheduler* current();
    void await(WaitAwaiter& awaiter, std::coroutine_handle<> handle);

  private:
    struct Sequence {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        Task::Handle root;
        bool running = false;
        bool cancelled = false;
    };
    struct Entry {
        std::uint64_t frame;  // frame in which it began waiting
        WaitAwaiter::Kind kind;
        double due = 0;
        std::function<bool()> condition;
        SequenceId sequence = 0;  // 0: a delayed call
        std::coroutine_handle<> resume;
        const Behaviour* ownerKey = nullptr;
        Ref<Behaviour> owner;
        std::string name;
        std::function<void()> call;
        double repeat = 0;
        bool dead = false;
    };

    bool isDue(const Entry& e) const;
    void resume(SequenceId id, std::coroutine_handle<> h);
    void finish(SequenceId id);
    void dropWaits(SequenceId id);

    const TimeState& time_;
    std::unordered_map<SequenceId, Sequence> sequences_;
    std::vector<Entry> entries_;
    SequenceId lastId_ = 0;
    SequenceId currentSequence_ = 0;
};

}  // namespace engine
