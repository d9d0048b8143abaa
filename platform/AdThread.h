#pragma once
// A thread of its own that runs posted work in order, each piece at or after its due time: what an
// outside library's UI and callback threads are to the game. Work that throws is logged and the
// thread goes on. Stopping drops what is not due yet; the owner may even go from inside the thread's
// own work (its last holder let go there), which ends the thread after that work.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class AdThread {
  public:
    explicit AdThread(std::string name);
    ~AdThread();
    AdThread(const AdThread&) = delete;
    AdThread& operator=(const AdThread&) = delete;

    void post(std::function<void()> work) { postAfter(0, std::move(work)); }
    void postAfter(double seconds, std::function<void()> work);
    // The caller runs on this thread.
    bool isCurrent() const { return std::this_thread::get_id() == id_; }

  private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> work;
    };
    // Shared with the thread, which may outlive this object by the end of one piece of work.
    struct State {
        std::string name;
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<Job> jobs;  // a heap, earliest first
        std::uint64_t nextOrder = 0;
        bool stopping = false;
    };

    static void run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::thread thread_;
    std::thread::id id_;
};

}  // namespace platform
