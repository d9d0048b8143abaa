// Start-up: the strategy document from the server, the cache or the shipped default, the progress
// bar, the target scene, the app-open ad wait, and the order of the start step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/Preferences.h"
#include "game/core/debug/testEvent.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/state/ShareClass.h"
#include "tests/game/core/SplashFixture.h"

namespace {

using namespace game;
using namespace game_testing;
using testing_support::GameServer;
using testing_support::TestApp;

// Runs the start-up screen frame by frame and checks which strategy document it applies, how its
// bar moves and which scene it opens. A test prepares the server, wallet and cache first, because
// the start step inside startUp() already acts on them, and then steps game time. A handler on the
// engine's tween phase samples the screen during the frames, so the readings outlive the screen.
// Answers take real time while the time-out counts frame time, so tests let an answer arrive
// before they step on.
constexpr const char* kConfigPath = "/DoviVedazo/quillon_config.json";
// Differs from the marks the tests write themselves (3, 7, 8 and 9), so appliedMark() alone tells
// the shipped document from a served or cached one.
constexpr int kShippedMark = 10;  // DailyChallenge_enable of the shipped default

class SplashTest : public SplashFixture {
  protected:
    struct Sample {
        double t;
        float bar;
    };

    SplashTest() {
        // Sampled after the frame's sequences, before the scene switch that ends the screen.
        app.engine().tweenPhase.connect([this] {
            // The reference is empty before startUp() and again once the start-up scene is gone,
            // so frames outside the screen's life add no sample.
            if (Splash* s = splash.get()) {
                bars.push_back({now, s->process});
                // Only the first frame that sees the update finished sets the time; -1 means none
                // has yet.
                if (s->isUpdateFinish && appliedAt < 0) appliedAt = now;
                source = s->configSource();
            }
        });
    }

    // One frame; records the bar and when a document was first applied. While a download may be
    // under way each frame also gives the answer a moment of real time, so a slow machine does not
    // turn a local answer into a time-out.
    void tracedFrame() {
        // The sleep ends with the download: once a document is applied, or when no server runs,
        // frames go by at full speed.
        if (Splash* s = splash.get(); s && !s->isUpdateFinish && server.running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Advanced before the frame, so a sample carries the time at the frame's end. The frame
        // inside startUp() does not pass here and is sampled without moving the clock.
        now += TestApp::kDelta;
        app.frame();
    }
    void trace(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        for (double end = now + seconds; now < end - 1e-9;) tracedFrame();
    }
    void traceUntilActivated(double limit = 12) {
        // The start-up scene is the first entry in `activated` and the target scene the second. A
        // test that starts up twice must therefore clear the list in between, or this loop ends at
        // once.
        for (double end = now + limit; activated.size() < 2 && now < end;) tracedFrame();
    }

    // The changes of the bar between frames, rounded to a hundredth.
    std::vector<float> bumps() const {
        // Differences under 0.0001 count as a bar at rest and are dropped. Rounding removes float
        // noise, so a step from 0.1 to 0.15 compares equal to 0.05f.
        std::vector<float> out;
        for (std::size_t i = 1; i < bars.size(); ++i) {
            const float d = bars[i].bar - bars[i - 1].bar;
            if (std::abs(d) > 1e-4f) out.push_back(std::round(d * 100) / 100);
        }
        return out;
    }

    std::vector<Sample> bars;
    double now = 0;
    double appliedAt = -1;
    std::string source;  // where the applied document came from
};

TEST_F(SplashTest, AValidDocumentWithinTheTimeOutFillsTheBarInItsStepsAndIsCached) {
    online();
    laterRun();
    gatedAnswer(kConfigPath, GameServer::document(strategyDocument(7), true));
    startUp();
    // The gate is still shut, so this second of game time shows the bar creeping without an
    // answer.
    trace(1.0);
    releaseAnswer();
    traceUntilActivated();

    EXPECT_EQ(activeScene(), "Start2");
    EXPECT_EQ(appliedMark(), 7);
    // The answer went out with a byte order mark; the cached text must equal the document without
    // it.
    EXPECT_EQ(engine::io::DataFolder::read("quillon_config"), strategyDocument(7));  // without the mark

    // Creep by 0.01 until the answer, up by 0.05 to 0.6, a 0.2 s hold, then 0.12 steps to full.
    const std::vector<float> b = bumps();
    std::size_t i = 0;
    while (i < b.size() && b[i] == 0.01f) ++i;
    EXPECT_GT(i, 20u);
    std::size_t fives = 0;
    while (i < b.size() && b[i] == 0.05f) ++i, ++fives;
    EXPECT_GE(fives, 3u);
    // Stops one short of the end, because the last step is clamped: 0.6 plus three steps of 0.12
    // is 0.96, which leaves 0.04 to full.
    std::size_t twelves = 0;
    while (i + 1 < b.size() && b[i] == 0.12f) ++i, ++twelves;
    EXPECT_EQ(twelves, 3u);
    // Shows that no other step size occurred, and keeps `b[i]` below in range.
    ASSERT_EQ(i + 1, b.size());
    EXPECT_FLOAT_EQ(b[i], 0.04f) << "the last step clamps to full";
    EXPECT_FLOAT_EQ(bars.back().bar, 1.f);

    double heldFrom = -1, heldTo = -1;
    for (const auto& s : bars) {
        // The exact comparison works only if the bar is set to the wait point itself, not merely
        // brought near it. The first and last such samples bound the hold.
        if (s.bar == Splash::kWaitPoint && heldFrom < 0) heldFrom = s.t;
        if (s.bar == Splash::kWaitPoint) heldTo = s.t;
    }
    EXPECT_GE(heldTo - heldFrom, 0.2 - 1e-6);
    EXPECT_LT(heldTo - heldFrom, 0.3);
}

TEST_F(SplashTest, ADocumentWithoutAByteOrderMarkIsReadWhole) {
    online();
    laterRun();
    server.answer(kConfigPath, GameServer::document(strategyDocument(8), false));
    startUp();
    awaitRequest();
    traceUntilActivated();
    EXPECT_EQ(appliedMark(), 8);
    // The reference empties with its scene, which shows that the start-up screen was destroyed and
    // not just left.
    EXPECT_EQ(splash.get(), nullptr);
    EXPECT_EQ(engine::io::DataFolder::read("quillon_config"), strategyDocument(8));
}

struct FailedDownload {
    const char* name;
    GameServer::Answer answer;
    bool timesOut;
};

class FailedDownloadTest : public SplashTest, public ::testing::WithParamInterface<FailedDownload> {};

// The cache holds mark 3 while the slow and cut-short answers carry 7, so a document wrongly
// applied or wrongly cached would show in the mark or in the stored text.
TEST_P(FailedDownloadTest, FallsBackToTheCacheAndKeepsIt) {
    online();
    laterRun();
    cache(strategyDocument(3));
    server.answer(kConfigPath, GetParam().answer);
    startUp();
    // A slow answer is not worth waiting for in real time; the frames alone bring the time-out.
    // The other answers must arrive first, so that their failure and not the time-out leads to the
    // cache.
    if (!GetParam().timesOut) awaitRequest();
    traceUntilActivated();

    EXPECT_EQ(activeScene(), "Start2");
    EXPECT_EQ(appliedMark(), 3);
    EXPECT_EQ(engine::io::DataFolder::read("quillon_config"), strategyDocument(3));
    if (GetParam().timesOut) {
        // The 4 s are counted in frame time.
        EXPECT_GT(appliedAt, 3.99);
        EXPECT_LT(appliedAt, 4.05);
    } else {
        EXPECT_LT(appliedAt, 4.0);
    }
}

// The slow answer takes 30 s, far beyond the 4 s limit. The names become parts of test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, FailedDownloadTest,
    ::testing::Values(FailedDownload{"NoAnswerInTime",
                                     GameServer::slow(strategyDocument(7), std::chrono::seconds(30)), true},
                      FailedDownload{"ServerError", GameServer::error(500), false},
                      FailedDownload{"HtmlPage",
                                     [] {
                                         GameServer::Answer a;
                                         a.body = "<!DOCTYPE html><html><body>Not here</body></html>";
                                         a.contentType = "text/html";
                                         return a;
                                     }(),
                                     false},
                      FailedDownload{"NoStrategies", GameServer::document(R"({"Update":{}})", true), false},
                      FailedDownload{"OnlyTheMark", GameServer::document("", true), false},
                      FailedDownload{"CutShort", GameServer::cutShort(strategyDocument(7)), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, WithoutNetworkOrCacheTheShippedDefaultIsUsed) {
    online();
    laterRun();
    server.answer(kConfigPath, GameServer::slow(strategyDocument(7), std::chrono::seconds(30)));
    startUp();
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Start2");
    EXPECT_EQ(appliedMark(), kShippedMark);
    EXPECT_EQ(splash.get(), nullptr);
    EXPECT_FALSE(engine::io::DataFolder::exists("quillon_config")) << "the shipped default is never cached";
}

TEST_F(SplashTest, AnUnreadableCacheIsPassedOverForTheShippedDefault) {
    laterRun();
    // One text for each way to fail: cut off, not valid UTF-8, an array instead of an object, no
    // JSON at all, and a part of the wrong type. The server is not started, so the cache is the
    // first source tried.
    for (const std::string& broken :
         {std::string("{\"Update\":{},\"Strat"), std::string("\xff\xfe garbage"), std::string("[1,2,3]"),
          std::string("<html>oops</html>"), std::string(R"({"Update":"x","Strategies":{}})")}) {
        SCOPED_TRACE(broken);
        cache(broken);
        activated.clear();
        startUp();
        traceUntilActivated();
        EXPECT_EQ(appliedMark(), kShippedMark);
        // Read from the last sample, since the screen is gone by now.
        EXPECT_EQ(source, "default");
        EXPECT_EQ(activeScene(), "Start2");
    }
}

TEST_F(SplashTest, ADocumentWithOneWronglyTypedFieldIsStillApplied) {
    laterRun();
    testing_support::LogCapture log;
    cache(R"({"Update":{},"Strategies":{"DailyChallenge_enable":3,"Quest_enable":"x"}})");
    startUp();
    EXPECT_EQ(appliedMark(), 3) << "the cached copy, not the shipped default";
    // The wrongly typed field ends up as 0 while its neighbour keeps the 3 from the document.
    EXPECT_EQ(NewCelue::single->config->Strategies->Quest_enable, 0);
    EXPECT_TRUE(log.contains("Strategies.Quest_enable"));
}

TEST_F(SplashTest, OfflineStartUpGoesStraightToTheCache) {
    laterRun();
    cache(strategyDocument(3));
    startUp();
    EXPECT_EQ(appliedMark(), 3) << "applied within the start step's frame";
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Start2");
    // Bar 0.1 to 0.6 in 0.05 steps, the 0.2 s hold and four 0.12 steps: well under a second.
    EXPECT_LT(now, 0.8);
}

// The missing "Totalcoin" key makes the first start a first run. That run writes the key, so the
// second start in the same test counts as a later one.
TEST_F(SplashTest, AFirstRunOpensTheLevelSceneAndLaterRunsTheHomeScene) {
    startUp();
    EXPECT_TRUE(ShareClass::FirstGame);
    EXPECT_EQ(splash->targetScene(), "Game2");
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Game2");
    EXPECT_TRUE(prefs().hasKey("Totalcoin")) << "the first run's defaults are in place";

    // A static flag that outlives the scene; clearing it stands in for a new process.
    ShareClass::FirstGame = false;
    activated.clear();
    now = 0;
    startUp();
    EXPECT_FALSE(ShareClass::FirstGame);
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Start2");
}

TEST_F(SplashTest, TheStartStepRunsInItsOrderAndEmptiesTheDialogStackOnActivation) {
    laterRun();
    prefs().setString("anzhuandate", "08/12/2023");
    startUp();
    // Compares the whole list, so an extra call, such as an ad load, fails the test as surely as a
    // wrong order.
    EXPECT_EQ(calls, (std::vector<std::string>{"WeeklyManager.Init", "DataManager.Clear", "NetworkConnect",
                                               "PingGoogle"}));
    EXPECT_EQ(prefs().getInt("launch"), 1);
    EXPECT_TRUE(flurryLog);
    // Pushed after the start step, so only what follows, up to the activation, can have emptied
    // the stack.
    Dialog::OpeningDialogStack.emplace_back();
    traceUntilActivated();
    EXPECT_TRUE(Dialog::OpeningDialogStack.empty());
    EXPECT_FALSE(GameMatch::canvasSize == engine::Vec2{});
}

TEST_F(SplashTest, TheStartCanvasIsMeasuredAfterItsFit) {
    struct Case {
        engine::Vec2 screen;
        engine::Vec2 canvas;
    };
    // The tall screen is fitted by height: 1080 x 1920 / 2400 gives a width of 864. The wide one
    // is fitted by width: 2048 x 1080 / 1536 gives a height of 1440.
    for (const Case c : {Case{{1080, 2400}, {864, 1920}}, Case{{1536, 2048}, {1080, 1440}}}) {
        activated.clear();
        app.engine().setScreenSize(c.screen);
        startUp();
        traceUntilActivated();
        EXPECT_NEAR(GameMatch::canvasSize.x, c.canvas.x, 0.5f);
        EXPECT_NEAR(GameMatch::canvasSize.y, c.canvas.y, 0.5f);
    }
}

TEST_F(SplashTest, TestModeAsksForTheTestDocumentAndLogsItsSource) {
    ShareClass::TestMode = true;
    online();
    laterRun();
    server.answer("/DoviVedazo/quillon_test.json", GameServer::document(strategyDocument(9), true));
    startUp();
    awaitRequest();
    traceUntilActivated();
    EXPECT_EQ(appliedMark(), 9);
    EXPECT_EQ(server.requests().at(0).path, "/DoviVedazo/quillon_test.json");
    EXPECT_NE(std::find(testEvent::strlist.begin(), testEvent::strlist.end(), "Get json"),
              testEvent::strlist.end());

    // Drops the first run's lines, so the checks below see only what the second start logged.
    testEvent::strlist.clear();
    server.answer("/DoviVedazo/quillon_test.json", GameServer::error(404));
    activated.clear();
    startUp();
    awaitRequest();
    traceUntilActivated();
    const auto logged = [](const char* line) {
        return std::find(testEvent::strlist.begin(), testEvent::strlist.end(), line) !=
               testEvent::strlist.end();
    };
    EXPECT_TRUE(logged("Using cache")) << "the cached copy of the first run is used";
    EXPECT_FALSE(logged("Get json"));
    EXPECT_FALSE(logged("Using default"));
}

// ---- the app-open ad ----

struct OpenAdCase {
    const char* name;
    double loadedAt;  // seconds after the start step; < 0: never
    bool removed;     // "hsales" > 0
    bool shown;
    // Open bounds, in seconds of game time, on when the target scene becomes active.
    double activatesAfter, activatesBefore;
};

class OpenAdTest : public SplashTest, public ::testing::WithParamInterface<OpenAdCase> {};

TEST_P(OpenAdTest, TheBarWaitsForTheAdAtMostFiveSeconds) {
    const OpenAdCase& c = GetParam();
    laterRun();
    GameData::setHaveShowInterstitial(true);
    if (c.removed) prefs().setInt("hsales", 2);
    startUp();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadOpenAd"), c.removed ? 0 : 1);
    bool raised = false;
    for (double end = now + 10; activated.size() < 2 && now < end;) {
        // Raised before the frame is stepped, so that frame already sees the ad as loaded, and
        // raised once only.
        if (!raised && c.loadedAt >= 0 && now >= c.loadedAt) {
            EventManager::TriggerEvent("OpenAdLoaded");
            raised = true;
        }
        tracedFrame();
    }
    // A load event after the start-up scene is gone reaches nobody.
    if (c.loadedAt >= 0) EventManager::TriggerEvent("OpenAdLoaded");
    EXPECT_EQ(activeScene(), "Start2");
    EXPECT_GT(now, c.activatesAfter);
    EXPECT_LT(now, c.activatesBefore);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowOpenAd"), c.shown ? 1 : 0);
}

// The bar waits five seconds at most. An ad loaded at 6.0 comes too late, as the scene has changed
// by 5.2, but one at 5.02 is still shown because the bar is just finishing. With ads removed,
// start-up is as quick as with an early load.
INSTANTIATE_TEST_SUITE_P(Cases, OpenAdTest,
                         ::testing::Values(OpenAdCase{"LoadedAfterTwoSeconds", 2.0, false, true, 2.0, 2.2},
                                           OpenAdCase{"LoadedBeforeTheBarWaits", 0.1, false, true, 0.5, 0.8},
                                           OpenAdCase{"LoadedAfterSixSeconds", 6.0, false, false, 5.0, 5.2},
                                           OpenAdCase{"LoadedWhileTheBarFinishes", 5.02, false, true, 5.0,
                                                      5.2},
                                           OpenAdCase{"AdsRemoved", 2.0, true, false, 0.5, 0.8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SplashTest, AnAdOnScreenAtFiveSecondsKeepsTheBarWaiting) {
    laterRun();
    GameData::setHaveShowInterstitial(true);
    startUp();
    adShowing = true;
    // One second past the usual limit: an ad on screen suspends it, and the load event below lets
    // the bar go on.
    trace(6);
    EXPECT_EQ(activeScene(), "Splash");
    EventManager::TriggerEvent("OpenAdLoaded");
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Start2");
}

TEST_F(SplashTest, TheHeldSceneNeverActivatesBeforeADocumentIsApplied) {
    online();
    laterRun();
    gatedAnswer(kConfigPath, GameServer::document(strategyDocument(7), true));
    // Differs from the -1 of appliedMark(), so a scene that never activated can be told from one
    // that activated without a document.
    int markAtActivation = -2;
    app.scenes().activeSceneChanged.connect([&](const std::string&, const std::string& now) {
        if (now == "Start2") markAtActivation = appliedMark();
    });
    startUp();
    trace(0.5);
    splash->OpenAdMaxWait();  // the wait ends while the download is still running
    // Together with the 0.5 s before, this makes 3 s, still inside the 4 s time-out, so the answer
    // released below is accepted.
    trace(2.5);
    EXPECT_EQ(activeScene(), "Splash");
    EXPECT_LT(splash->process, 1.f);
    releaseAnswer();
    traceUntilActivated();
    EXPECT_EQ(activeScene(), "Start2");
    EXPECT_EQ(markAtActivation, 7);
}

// ---- pure rules ----

TEST(SplashRules, OnlyARealByteOrderMarkIsSkipped) {
    EXPECT_EQ(Splash::withoutByteOrderMark("\xEF\xBB\xBF{}"), "{}");
    EXPECT_EQ(Splash::withoutByteOrderMark("{\"a\":1}"), "{\"a\":1}");
    // Two of the mark's three bytes are not a mark and must stay in the text.
    EXPECT_EQ(Splash::withoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(Splash::withoutByteOrderMark(""), "");
}

// The cutoff is midnight at the start of 11 August 2023, itself excluded: one second later counts,
// the bare date does not. Slashed dates are read month first, with or without leading zeros, and
// text that is no date counts as before the cutoff.
TEST(SplashRules, TheAnalyticsLogIsOnForInstallsAfterTheCutoff) {
    EXPECT_TRUE(Splash::installedAfterLogCutoff("08/12/2023"));
    EXPECT_TRUE(Splash::installedAfterLogCutoff("2023-08-11 00:00:01"));
    EXPECT_TRUE(Splash::installedAfterLogCutoff("1/5/2024"));
    EXPECT_FALSE(Splash::installedAfterLogCutoff("08/11/2023"));
    EXPECT_FALSE(Splash::installedAfterLogCutoff("12/31/2022"));
    EXPECT_FALSE(Splash::installedAfterLogCutoff(""));
    EXPECT_FALSE(Splash::installedAfterLogCutoff("not a date"));
}

}  // namespace
