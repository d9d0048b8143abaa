#pragma once
// Work handed to the frame thread from other threads; drained once a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
  public:
    void post(std::function<void()> work);
    // Runs everything posted so far; work posted while draining waits for the next frame.
    void drain();
    bool empty() const;
    // Called on the posting thread after each post, so a frame loop waiting for events wakes up.
    void setOnPost(std::function<void()> wake);

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::function<void()> onPost_;
};

}  // namespace engine
