#pragma once
// Frame-stepped HTTP request tasks. A request is watched once a frame; its time-out is the frame time
// summed while it runs, so a stalled or paused game does not fail a download it never waited for.
// The callback runs exactly once, then the request is disposed (aborted when still running).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Task.h"
#include "engine/io/Http.h"

namespace game::qvUtil {

class MonoBeahaviorUtil final {
  public:
    static constexpr double kDownloadTimeOut = 4.0;

    // success, and the finished (or failed) request, whose status and body the caller may read.
    using Callback = std::function<void(bool success, const engine::io::HttpRequest& request)>;

    // Watches `www`, already under way, as a timed sequence of `mono` (4 s time-out); writes the log
    // line "request end" before the callback.
    static engine::SequenceId DoHttpRequest(engine::Behaviour& mono,
                                            std::unique_ptr<engine::io::HttpRequest> www, Callback action);
    // The same as a task that the caller's own sequence awaits.
    static engine::Task HttpRequestTask(std::unique_ptr<engine::io::HttpRequest> www, Callback action);

    // Sends a GET of `url` and watches it with the caller's time-out; writes no log line.
    static engine::Task DoServerRequest(std::string url, Callback action, double timeOut);

  private:
    static engine::Task watch(std::unique_ptr<engine::io::HttpRequest> www, Callback action, double timeOut,
                              bool logEnd);
};

}  // namespace game::qvUtil
