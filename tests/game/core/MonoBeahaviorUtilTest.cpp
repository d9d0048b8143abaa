// The frame-stepped request tasks: one callback, the time-out in summed frame time, disposal.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "game/core/runtime/MonoBeahaviorUtil.h"
#include "tests/support/GameServer.h"
#include "tests/support/TestApp.h"

namespace {

using game::qvUtil::MonoBeahaviorUtil;
using testing_support::GameServer;
using testing_support::TestApp;

// Has no work of its own. It is the owner on which the request tasks run, and destroying its node
// is how the last case ends a task early.
class Host final : public engine::Behaviour {};

class RequestTaskTest : public ::testing::Test {
  protected:
    RequestTaskTest() {
        EXPECT_TRUE(server.start());
        host = &app.loadEmptyScene().addBehaviour<Host>();
    }

    // Every call appends to results, so a second callback would show up as a second element. The
    // body is copied because the request is only passed by reference. calledAt is the number of
    // frames completed before the current one, as runUntilCalled counts a frame after it has run.
    MonoBeahaviorUtil::Callback record() {
        return [this](bool success, const engine::io::HttpRequest& request) {
            results.push_back(success);
            body = request.body();
            calledAt = frames;
        };
    }
    // Frames until the callback came (or `limit` frames), waiting a little real time per frame so a
    // local answer can arrive.
    void runUntilCalled(int limit, bool realWait) {
        // The loop does not run at all while results holds an earlier answer, so a test that makes
        // a second request has to clear it first.
        while (results.empty() && frames < limit) {
            if (realWait) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            app.frame();
            ++frames;
        }
    }

    TestApp app;
    GameServer server;
    Host* host = nullptr;
    std::vector<bool> results;
    std::string body;
    int frames = 0;
    int calledAt = -1;
};

TEST_F(RequestTaskTest, AnAnswerCallsBackOnceWithItsBodyAndLogsTheEnd) {
    testing_support::LogCapture log;
    server.answer("/doc", GameServer::document("hello"));
    MonoBeahaviorUtil::DoHttpRequest(*host, engine::io::HttpRequest::get(server.baseUrl() + "/doc", 4),
                                     record());
    runUntilCalled(2000, true);
    // Runs on after the answer so that a repeated callback would have time to arrive and break the
    // one-element comparison.
    app.step(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(log.count("request end"), 1u);
}

TEST_F(RequestTaskTest, AnHttpErrorFails) {
    server.answer("/doc", GameServer::error(404));
    MonoBeahaviorUtil::DoHttpRequest(*host, engine::io::HttpRequest::get(server.baseUrl() + "/doc", 4),
                                     record());
    runUntilCalled(2000, true);
    // The server does answer here, so success has to depend on the HTTP status and not merely on a
    // response having come.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(RequestTaskTest, TheTimeOutIsTheFrameTimeSummedWhileWaiting) {
    server.answer("/slow", GameServer::slow("late", std::chrono::seconds(30)));
    // The 100 given to the request does not decide the outcome: the callback is expected after
    // about 240 frames, which is 4 s at 60 frames a second.
    MonoBeahaviorUtil::DoHttpRequest(*host, engine::io::HttpRequest::get(server.baseUrl() + "/slow", 100),
                                     record());
    // Without real waiting the frames pass far faster than the server's 30 s delay, so only summed
    // frame time can end the task.
    runUntilCalled(1000, false);
    EXPECT_EQ(results, std::vector<bool>{false});
    // The frame in which the task started added its time too: 4 s are exceeded after 241 frames.
    EXPECT_NEAR(calledAt, 4 * 60, 1);

    // A server request keeps its caller's time-out.
    results.clear();
    // Counting restarts so that calledAt is measured from this second request; 1.0 s then comes to
    // about 60 frames.
    frames = 0;
    // DoHttpRequest takes the host and starts by itself, whereas DoServerRequest returns a
    // sequence that the host must start.
    host->startSequence(MonoBeahaviorUtil::DoServerRequest(server.baseUrl() + "/slow", record(), 1.0));
    runUntilCalled(1000, false);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_NEAR(calledAt, 60, 1);
}

TEST_F(RequestTaskTest, AServerRequestWritesNoLogLine) {
    testing_support::LogCapture log;
    server.answer("/ping", GameServer::document("pong"));
    host->startSequence(MonoBeahaviorUtil::DoServerRequest(server.baseUrl() + "/ping", record(), 30));
    runUntilCalled(2000, true);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(log.count("request end"), 0u);
}

TEST_F(RequestTaskTest, ARequestWhoseOwnerGoesIsDisposedWithoutACallback) {
    server.answer("/slow", GameServer::slow("late", std::chrono::seconds(30)));
    MonoBeahaviorUtil::DoHttpRequest(*host, engine::io::HttpRequest::get(server.baseUrl() + "/slow", 4),
                                     record());
    // Half a second lets the task begin and stay well within its 4 s. The later step of 5 would
    // exceed that limit, so a task that outlived its owner would report a time-out and fill
    // results.
    app.step(0.5);
    host->node().destroy();
    app.step(5);
    EXPECT_TRUE(results.empty());
}

}  // namespace
