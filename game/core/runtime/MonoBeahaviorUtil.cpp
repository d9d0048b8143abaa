/*
 * Polls a running request once a frame until it finishes or its time-out passes, then reports to
 * the callback and disposes of the request. The public entry points differ in who makes the
 * request and who runs the task, and they share the one polling loop in `watch`.
 */
#include "game/core/runtime/MonoBeahaviorUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game::qvUtil {

engine::Task MonoBeahaviorUtil::watch(std::unique_ptr<engine::io::HttpRequest> www, Callback action,
                                      double timeOut, bool logEnd) {
    double summed = 0;
    bool failed = false;
    // The request's own clock is not advanced (polled with 0 s): the time-out is counted here.
    while (!www->poll(0)) {
        // The sum is tested before this frame's time is added, and the limit itself still passes.
        // With a 4 s limit and 0.5 s frames, the sum is 4.0 after eight waits and goes on; after
        // the ninth it is 4.5 and the request fails.
        if (summed > timeOut) {
            failed = true;
            break;
        }
        summed += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    if (!failed) failed = !www->error().empty();
    if (logEnd) engine::logInfo("request end");
    if (action) action(!failed, *www);
    www->dispose();
}

engine::SequenceId MonoBeahaviorUtil::DoHttpRequest(engine::Behaviour& mono,
                                                    std::unique_ptr<engine::io::HttpRequest> www,
                                                    Callback action) {
    return mono.startSequence(HttpRequestTask(std::move(www), std::move(action)));
}

engine::Task MonoBeahaviorUtil::HttpRequestTask(std::unique_ptr<engine::io::HttpRequest> www,
                                                Callback action) {
    return watch(std::move(www), std::move(action), kDownloadTimeOut, true);
}

engine::Task MonoBeahaviorUtil::DoServerRequest(std::string url, Callback action, double timeOut) {
    return watch(engine::io::HttpRequest::get(std::move(url), timeOut), std::move(action), timeOut, false);
}

}  // namespace game::qvUtil
