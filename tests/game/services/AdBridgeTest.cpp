// The bridge to the ad library: the local configuration it hands over, the bounded waits for the
// configuration centre and the mediation, the ads started at most once, UI-thread answers that
// always come, and callbacks from the library's threads raised on the frame thread in order.
#include <gtest/gtest.h>

#include <ostream>

#include <stdexcept>
#include <thread>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "game/services/AdHandler.h"
#include "game/services/ConfigUtilityClient.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

using game::ConfigUtility::AdHandler;
using game::ConfigUtility::BannerPosition;
using game::ConfigUtility::ConfigUtilityClient;
using platform::FakeAdLibrary;

// An empty behaviour that runs the client's sequences and owns the event connections made in the
// tests.
class Owner final : public engine::Behaviour {};

// One node carries both the owner and the AdHandler, whose queue is drained as frames run. The
// tests therefore have to step the app before work passed from another thread shows an effect.
class AdBridgeTest : public services_testing::ServicesTest {
  protected:
    AdBridgeTest() {
        engine::Node& host = app.loadEmptyScene();
        owner = &host.addBehaviour<Owner>();
        host.addBehaviour<AdHandler>();
        client = std::make_shared<ConfigUtilityClient>(ads);
    }

    void start() {
        client->initialize(*owner, [this] {
            ++ready;
            readyAt = engine::Time::unscaledTime();
        });
    }
    // Steps until the callback ran or `limit` seconds passed; when the ads started (onCreate).
    double createdAt(double limit) {
        double created = -1;
        app.stepUntil(
            [&] {
                // Notes the first step at which the call is seen, so the result is exact to one
                // step. It stays -1 if the ads never start.
                if (created < 0 && ads->count("onCreate") > 0) created = engine::Time::unscaledTime();
                return ready > 0;
            },
            limit);
        return created;
    }
    void becomeReady() {
        start();
        // Four seconds is longer than the roughly three seconds a silent mediation can hold
        // readiness back.
        ASSERT_TRUE(app.stepUntil([this] { return ready > 0; }, 4));
    }
    // The answer of one UI-thread query, once the task gave it.
    std::optional<bool> answer(engine::Task task) {
        // The record() argument has already cleared got when this runs, so an earlier answer
        // cannot pass for the new one. If the task needs more than one frame, the result is empty.
        owner->startSequence(std::move(task));
        app.frame();
        return got;
    }
    ConfigUtilityClient::Result record() {
        got.reset();
        return [this](bool r) { got = r; };
    }

    Owner* owner = nullptr;
    std::shared_ptr<ConfigUtilityClient> client;
    int ready = 0;
    double readyAt = -1;
    // Empty means no answer yet, which the tests must tell apart from an answer of false.
    std::optional<bool> got;
};

TEST_F(AdBridgeTest, TheLibraryStartsWithTheLocalConfigurationTheTestDevicesAndThePublisher) {
    const auto& s = engine::io::Settings::current().ads;
    // The unit ids come from the settings and the rest is literal, so order, bids and validity
    // times are fixed by this text. Two Google banner units are required, since at(1) throws when
    // there are fewer.
    const std::string expected =
        R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":")" + s.mediationBannerUnit +
        R"(","valid":30},{"type":"google","id":")" + s.googleBannerUnits.at(0) +
        R"(","valid":30,"bid":0.6},{"type":"google","id":")" + s.googleBannerUnits.at(1) +
        R"(","valid":30,"bid":0.2}]},"inter":{"type":"priority","ad":[{"type":"max","id":")" +
        s.mediationInterstitialUnit + R"("}]},"_rewarded":{"type":"priority","ad":[{"type":"max","id":")" +
        s.mediationRewardedUnit + R"("},{"type":"google","id":")" + s.googleRewardedUnit + R"("}]}}})";
    EXPECT_EQ(ConfigUtilityClient::getLocalConfig(), expected);
    start();
    EXPECT_EQ(ads->localConfig(), expected);
    EXPECT_EQ(ads->publisherDomain(), s.publisherDomain);
    ASSERT_EQ(s.testDevices.size(), 4u);
    for (const std::string& id : s.testDevices) EXPECT_EQ(ads->count("addTestDevices:" + id), 1);
    EXPECT_EQ(ads->count("setAdjustEnabled:1"), 1);
    EXPECT_NE(ads->configListener(), nullptr);
}

// When the ads start and when the owner hears they are ready, for each way the configuration
// centre and the mediation answer.
struct WaitCase {
    const char* name;
    bool updatePending;
    double updateAt;  // < 0: never
    bool mediationAnswers;
    // Bounds in seconds from the call to initialize: the first pair for the start of the ads, the
    // second for the ready callback.
    double startFrom, startBy;
    double readyFrom, readyBy;
};
inline std::ostream& operator<<(std::ostream& out, const WaitCase& c) {
    return out << c.name;
}

class AdBridgeWaits : public AdBridgeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(AdBridgeWaits, EndWithinTheirBoundsAndStartTheAdsOnce) {
    const WaitCase& c = GetParam();
    ads->configPending = c.updatePending;
    ads->answerMediation = c.mediationAnswers;
    // Unscaled time need not be zero here, so the measured moments are taken relative to this one.
    const double t0 = engine::Time::unscaledTime();
    start();
    if (c.updateAt >= 0) {
        app.step(c.updateAt);
        FakeAdLibrary::fromLibraryThread([&] { ads->configListener()->onConfigCenterUpdated(); });
    }
    // If the ads never start, createdAt gives -1 and the difference is negative, which fails the
    // lower bound even when that is 0.
    const double created = createdAt(10) - t0;
    EXPECT_GE(created, c.startFrom);
    EXPECT_LE(created, c.startBy);
    EXPECT_EQ(ready, 1);
    EXPECT_GE(readyAt - t0, c.readyFrom);
    EXPECT_LE(readyAt - t0, c.readyBy);
    // An update after the wait gave up starts nothing again; the owner hears once.
    FakeAdLibrary::fromLibraryThread([&] { ads->configListener()->onConfigCenterUpdated(); });
    // Four seconds outlast another full wait, so a second start set off by the late update would
    // show in the counts below.
    app.step(4);
    EXPECT_EQ(ads->count("onCreate"), 1);
    EXPECT_EQ(ads->count("getInterstitialAd:inter"), 1);
    EXPECT_EQ(ready, 1);
}

// The two waits follow each other, each about three seconds at most. With no update and a silent
// mediation the ads start near 3 and the owner hears near 6; with nothing pending the first wait
// is skipped, and a silent mediation alone gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdBridgeWaits,
    ::testing::Values(WaitCase{"NothingPending", false, -1, true, 0, 0.05, 0, 0.1},
                      WaitCase{"NothingPendingMediationSilent", false, -1, false, 0, 0.05, 2.95, 3.1},
                      WaitCase{"UpdateAfterOneSecond", true, 1, true, 0.95, 1.05, 0.95, 1.1},
                      WaitCase{"UpdateNever", true, -1, true, 2.95, 3.1, 2.95, 3.15},
                      WaitCase{"UpdateNeverMediationSilent", true, -1, false, 2.95, 3.1, 5.95, 6.1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdBridgeTest, AnOwnerGoneBeforeTheWaitStartsTheAdsAndAnswersAtOnce) {
    // The callback is set directly and initialize is bypassed, so there is no owner to run a
    // sequence on. Everything has to happen inside the next call, as no frame is stepped before
    // the checks.
    client->initializeCallback = [this] { ++ready; };
    client->initialConfigUtility();  // no owner was given
    EXPECT_EQ(ads->count("onCreate"), 1);
    EXPECT_EQ(ready, 1);
}

TEST_F(AdBridgeTest, UiThreadCallsThatFailOrNeverAnswerCountAsFalse) {
    becomeReady();
    // Both ads are marked as loaded, so a false answer below can come only from the failing query.
    ads->interstitialLoaded = true;
    ads->rewardLoaded = true;
    ads->failQueries = true;
    EXPECT_EQ(answer(client->IsInterstitialLoadedCo(0, record())), false);
    EXPECT_EQ(answer(client->ShowInterstitialCo(0, record())), false);
    EXPECT_EQ(answer(client->ShowRewardAdCo(record())), false);

    ads->failQueries = false;
    ads->holdUiThread(true);
    owner->startSequence(client->ShowInterstitialCo(0, record()));
    // Half a second before the bound nothing may have been answered; the next step ends half a
    // second after it.
    app.step(ConfigUtilityClient::kUiCallWait - 0.5);
    EXPECT_FALSE(got.has_value()) << "still waiting for the UI thread";
    app.step(1);
    EXPECT_EQ(got, false) << "an answer that never comes counts as false";
}

TEST_F(AdBridgeTest, ACreationStepThatThrowsLeavesAReadyClientWithoutAds) {
    ads->failCreation = true;
    testing_support::LogCapture log;
    becomeReady();
    // Finished means that the creation step is over, not that it succeeded. A client that waited
    // for success would never become ready here.
    EXPECT_TRUE(client->adCreatingFinished);
    EXPECT_TRUE(log.contains("the ad library's start failed"));
    EXPECT_EQ(answer(client->IsInterstitialLoadedCo(0, record())), false);
    EXPECT_EQ(answer(client->ShowInterstitialCo(0, record())), false);
    // One entry for each of the two queries above.
    EXPECT_EQ(log.count("initial error"), 2u);
    client->ShowBanner(0, BannerPosition::Bottom);
    client->SetBannerVisibility(true);
    client->LoadInterstitial();
    for (const std::string& call : ads->calls()) {
        // rfind with position 0 tests for a prefix: it gives npos unless the call begins with
        // "banner.".
        EXPECT_EQ(call.rfind("banner.", 0), std::string::npos) << call;
        EXPECT_NE(call, "InterstitialAd.load");
    }
}

TEST_F(AdBridgeTest, AVideoAskedForBeforeTheAdsWereMadeAnswersFalseAtOnce) {
    // Holding the UI thread before start keeps the creation of the ads queued, so
    // adCreatingFinished is still false after half a second.
    ads->holdUiThread(true);
    start();
    app.step(0.5);
    ASSERT_FALSE(client->adCreatingFinished);
    owner->startSequence(client->ShowRewardAdCo(record()));
    // No frame has been stepped since startSequence, so the answer came in the task's first run,
    // without a wait for the UI thread.
    EXPECT_EQ(got, false);
    client->LoadRewardVideo();
    // Lets the held work run, which shows that the early show and load were dropped and not merely
    // delayed.
    ads->runUiThread();
    EXPECT_EQ(ads->count("showReward"), 0);
    EXPECT_EQ(ads->count("loadRewardAd"), 0) << "a load before the ads exist goes nowhere";
}

TEST_F(AdBridgeTest, TheBannerAndTheLoadsReachTheLibrary) {
    becomeReady();
    client->ShowBanner(0, BannerPosition::Bottom);
    client->SetBannerVisibility(false);
    client->ForceUpdateBannerPosition(BannerPosition::Top);
    client->LoadInterstitial();
    client->LoadRewardVideo();
    const std::vector<std::string> calls = ads->calls();
    // Start-up has recorded calls of its own, so only the last six are compared. ShowBanner
    // accounts for two of them, with the position set before the load.
    const std::vector<std::string> tail(calls.end() - 6, calls.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"banner.setPosition:2", "banner.load", "banner.setVisibility:0",
                                        "banner.setPosition:1", "InterstitialAd.load", "loadRewardAd"}));
    EXPECT_NE(ads->interstitialListener(), nullptr);
    EXPECT_NE(ads->rewardListener(), nullptr);
    EXPECT_NE(ads->bannerListener(), nullptr);
}

TEST_F(AdBridgeTest, CallbacksFromTheLibrarysThreadsAreRaisedOnTheFrameThreadInOrder) {
    becomeReady();
    client->LoadRewardVideo();
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    auto& proxy = *client->rewardListener;
    // The connection belongs to the owner, which is handed to the handler when the event is
    // raised.
    proxy.OnSuccess.connect(*owner, [&](Owner&) {
        heard.push_back("success");
        threads.push_back(std::this_thread::get_id());
    });
    proxy.OnShow.connect(*owner, [&](Owner&, const game::ConfigUtility::AdLoadedEventArgs& e) {
        heard.push_back("show " + e.Source + " " + e.Id);
        threads.push_back(std::this_thread::get_id());
    });
    FakeAdLibrary::fromLibraryThread([&] {
        ads->rewardListener()->onSuccess();
        ads->rewardListener()->onShow("max", "unit-7");
    });
    EXPECT_TRUE(heard.empty()) << "nothing runs on the library's thread";
    app.frame();
    // Both events were queued from the library's thread and are raised by a single frame, in the
    // order they were reported.
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "show max unit-7"}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AdBridgeTest, AnActionThatThrowsInTheDrainDoesNotStopTheOnesBehindIt) {
    std::vector<int> ran;
    AdHandler::ExecuteOnMainThread([&] { ran.push_back(1); });
    AdHandler::ExecuteOnMainThread([] { throw std::runtime_error("broken callback"); });
    AdHandler::ExecuteOnMainThread([&] {
        ran.push_back(3);
        // Queued while draining: runs in the same drain.
        AdHandler::ExecuteOnMainThread([&] { ran.push_back(4); });
    });
    // The capture has to exist before the frame, because the exception is logged while the queue
    // is drained.
    testing_support::LogCapture log;
    app.frame();
    // The second action throws and adds nothing. The third still runs, and the one it queues comes
    // last, all within one frame.
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(log.contains("broken callback"));
}

TEST_F(AdBridgeTest, CleanUpDestroysTheBannerAndRunsTheStopStepsBeforeItReturns) {
    becomeReady();
    client->CleanUp();
    const std::vector<std::string> calls = ads->calls();
    // No frame is stepped after CleanUp, so these four calls must already be recorded when it
    // returns. The banner goes first, ahead of the pause, stop and destroy steps.
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"banner.destroy", "onPause", "onStop", "onDestroy"}));
}

}  // namespace
