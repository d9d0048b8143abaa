// The desktop's analytics stand-ins: one JSON object a line per sink in the data folder, led by the
// sink and the local time, rotated past the size limit; the agent sends only once started with a
// well-formed key; the Firebase check answers on a thread of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "platform/DesktopAnalytics.h"
#include "tests/support/TestApp.h"

namespace {

using engine::io::DataFolder;
using engine::io::json::OrderedJson;
using namespace platform;

class AnalyticsStandinTest : public ::testing::Test {
  protected:
    AnalyticsStandinTest() { testing_support::TestApp::setLocalTime(2024, 3, 10, 18, 30, 5); }

    // Each line of a sink's file as parsed JSON, keys in file order.
    static std::vector<OrderedJson> lines(const std::string& name) {
        std::vector<OrderedJson> out;
        std::istringstream in(DataFolder::read(name).value_or(""));
        for (std::string line; std::getline(in, line);) {
            auto parsed = engine::io::json::parseOrdered(line);
            EXPECT_TRUE(parsed.has_value()) << line;
            if (parsed) out.push_back(*parsed);
        }
        return out;
    }

    testing_support::TestApp app;
};

TEST_F(AnalyticsStandinTest, EachLineNamesItsSinkAndTheLocalTimeBeforeTheEvent) {
    DesktopAdjustTracker adjust;
    adjust.trackEvent("abc123");
    const auto written = lines("Analytics/adjust.jsonl");
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].dump(), R"({"sink":"adjust","time":"2024-03-10 18:30:05","token":"abc123"})");
}

TEST_F(AnalyticsStandinTest, TheFileMovesAsideAtItsLimitSoASinkKeepsAtMostTwo) {
    EventLogFile file("test", 400);
    for (int i = 0; i < 40; ++i) file.append({{"n", i}});
    const auto current = lines(file.fileName());
    const auto aside = lines(file.rotatedName());
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(aside.empty());
    EXPECT_LE(DataFolder::read(file.fileName())->size(), 400u);
    EXPECT_LE(DataFolder::read(file.rotatedName())->size(), 400u);
    EXPECT_EQ(current.back()["n"], 39) << "the newest line is in the current file";
    EXPECT_EQ(aside.back()["n"].get<int>() + 1, current.front()["n"].get<int>())
        << "no line lost at the move";
    EXPECT_EQ(DataFolder::list("Analytics").size(), 2u);
}

TEST_F(AnalyticsStandinTest, TheAgentSendsNothingUntilStartedWithAWellFormedKey) {
    testing_support::LogCapture log;
    DesktopFlurryAgent agent;
    agent.logEvent("Early", {});
    agent.logEvent("Early", {});
    EXPECT_EQ(log.count("event agent not started"), 1u);
    for (const char* bad : {"", "SHORT1", "lowercase0000000000x", "TWENTYONE00000000000X"}) {
        agent.start(bad, {});
        EXPECT_FALSE(agent.started()) << bad;
    }
    agent.start("DESKTOP0STANDIN00KEY", FlurryOptions{});
    ASSERT_TRUE(agent.started());
    agent.logEvent("AdjustStatus", {{"z", "1"}, {"a", "2"}});
    const auto written = lines("Analytics/flurry.jsonl");
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0]["started"]["logLevel"], 2);
    EXPECT_EQ(written[1]["event"], "AdjustStatus");
    EXPECT_EQ(written[1]["parameters"].dump(), R"({"z":"1","a":"2"})") << "parameters keep their order";
    EXPECT_EQ(written[1].dump().find("DESKTOP0STANDIN00KEY"), std::string::npos) << "the key is not written";
}

TEST_F(AnalyticsStandinTest, TheFirebaseCheckAnswersOnAnotherThread) {
    std::thread::id answeredOn;
    std::optional<DependencyStatus> answer;
    {
        DesktopFirebaseAnalytics firebase;
        firebase.checkAndFixDependencies([&](DependencyStatus status) {
            answeredOn = std::this_thread::get_id();
            answer = status;
        });
    }  // the stand-in waits for its check when it goes
    EXPECT_EQ(answer, DependencyStatus::Available);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

}  // namespace
