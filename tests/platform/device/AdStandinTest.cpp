// The desktop's ad stand-ins behave as the real services are described: loads answer after their
// delay on a thread of the library's own, filled at the set rate, never, or not at all with ads
// switched off; a shown ad is a card of the game's own that takes the app away and back, a video
// pays after its countdown and not when closed before, and the next ad loads by itself; the
// configuration centre answers late or never; the banner is a strip at the bottom.
#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "platform/DesktopAdLibrary.h"
#include "platform/DesktopGoogleAds.h"
#include "platform/StandinTexts.h"
#include "tests/support/TestApp.h"

namespace {

using namespace platform;

// Hears every callback, with the thread it came on.
class Heard final : public InterstitialAdListener,
                    public RewardedAdListener,
                    public AdViewListener,
                    public ConfigCenterUpdateListener,
                    public MediationInitializeListener {
  public:
    void onSuccess() override { add("success"); }
    void onFailure() override { add("failure"); }
    // The ad source becomes part of the entry, so a test can wait for "show house" and check who
    // filled the ad.
    void onShow(const std::string& source, const std::string&) override { add("show " + source); }
    void onClick() override { add("click"); }
    void onDismiss() override { add("dismiss"); }
    void onFinishWithReward() override { add("reward"); }
    void onConfigCenterUpdated() override { add("config"); }
    void onMediationInitialized() override { add("mediation"); }

    int count(const std::string& what) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(calls_.begin(), calls_.end(), what));
    }
    std::set<std::thread::id> threads() const {
        // The result is a copy made under the lock, so the caller can go through it while more
        // callbacks arrive.
        std::lock_guard lock(mutex_);
        return threads_;
    }

  private:
    void add(std::string what) {
        // Callbacks arrive on a thread of the library while the test thread polls count(), so both
        // lists change under one lock. The thread id recorded is that of the caller.
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(what));
        threads_.insert(std::this_thread::get_id());
    }
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::set<std::thread::id> threads_;
};

// One entry for each kind of ad. The keys matter: the tests ask the library for "inter" and
// "banner" by these names.
constexpr const char* kConfig = R"({"ad":{"banner":{"ad":[{"type":"max"}]},"inter":{"ad":[{"type":"max"}]},)"
                                R"("_rewarded":{"ad":[{"type":"max"}]}}})";

class AdStandinTest : public ::testing::Test {
  protected:
    AdStandinTest() {
        // A screen that takes touches, as every scene of the game does.
        app.scenes().registerScene("Main", [](engine::Scene& s) {
            s.createNode("EventSystem").addBehaviour<engine::EventSystem>();
        });
        app.loadScene("Main");
        // Short delays keep the tests quick. Tests that need other values change the settings
        // before they create the library.
        settings.loadSeconds = 0.05;
        settings.configUpdateSeconds = 0.05;
        settings.mediationSeconds = 0.02;
    }

    std::shared_ptr<DesktopAdLibrary> make() {
        auto made = std::make_shared<DesktopAdLibrary>(settings);
        made->initialize("games.example.invalid", kConfig);
        return made;
    }
    // Runs `work` on the library's UI thread and waits for it.
    void onUi(DesktopAdLibrary& library, const std::function<void()>& work) {
        // The promise lives on this stack frame and is captured by reference, so the wait also
        // keeps it alive until the UI thread is done with it. The test thread stands still
        // meanwhile: `work` must not wait for a frame of the app, since the frames run on the
        // blocked thread.
        std::promise<void> done;
        library.runOnUiThread([&] {
            work();
            done.set_value();
        });
        done.get_future().wait();
    }
    AdScreen* screen(const char* host = "DesktopAds") {
        // The ad screen sits in the kept scene, outside the scene being played. There may be no
        // host yet, so null is a normal answer. DesktopGoogleAds has a host of its own, which is
        // why the name is a parameter.
        engine::Node* node = app.scenes().keptScene().find(host);
        return node ? node->component<AdScreen>() : nullptr;
    }
    engine::Node* card(const char* host = "DesktopAds") {
        engine::Node* node = app.scenes().keptScene().find(host);
        // Null means that no ad is up; the tests wait on this both for a card to appear and for it
        // to go.
        return node ? node->find("AdCard") : nullptr;
    }

    testing_support::TestApp app;
    engine::io::AdSettings settings;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
};

TEST_F(AdStandinTest, ALoadAnswersAfterItsDelayOnTheLibrarysOwnThread) {
    auto library = make();
    std::shared_ptr<InterstitialAd> inter;
    std::thread::id uiThread;
    // Taken before the load is posted, so the measured time includes the whole 50 ms delay. It is
    // checked as a lower bound, so a slow machine does not fail it.
    const auto asked = std::chrono::steady_clock::now();
    onUi(*library, [&] {
        uiThread = std::this_thread::get_id();
        inter = library->getInterstitialAd("inter");
        inter->load(heard);
    });
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 1; }));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(50));
    const auto threads = heard->threads();
    // A single thread made the callback, and it is neither the thread that runs the frames nor the
    // one the load was asked on. Listeners therefore have to lock or hand over to the game
    // themselves.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
    EXPECT_NE(*threads.begin(), uiThread);
    bool loaded = false;
    onUi(*library, [&] { loaded = inter->isLoaded(); });
    EXPECT_TRUE(loaded);
}

// A row holds the settings to apply and the exact number of answers expected from one load.
struct FillCase {
    const char* name;
    bool enabled;
    double fillRate;
    bool neverLoads;
    int successes, failures;
};
// Lets a failing case be printed by its name; without it the test framework would dump the bytes
// of the struct.
inline std::ostream& operator<<(std::ostream& out, const FillCase& c) {
    return out << c.name;
}

class AdStandinFill : public AdStandinTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdStandinFill, FollowsTheSettings) {
    const FillCase& c = GetParam();
    settings.enabled = c.enabled;
    settings.fillRate = c.fillRate;
    settings.neverLoads = c.neverLoads;
    auto library = make();
    onUi(*library, [&] { library->loadRewardAd(heard); });
    // The result is left unchecked on purpose: with NeverLoads no answer comes and the wait runs
    // its full 0.5 seconds.
    app.waitFor([&] { return heard->count("success") + heard->count("failure") > 0; }, 0.5);
    // 150 ms are three load delays, so a second answer to the same load would be counted by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // room for a retry
    EXPECT_EQ(heard->count("success"), c.successes);
    EXPECT_EQ(heard->count("failure"), c.failures) << "a failed load is tried again only with ads on";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdStandinFill,
                         ::testing::Values(FillCase{"Filled", true, 1, false, 1, 0},
                                           FillCase{"AdsOff", false, 1, false, 0, 1},
                                           FillCase{"NeverLoads", true, 1, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdStandinTest, AnUnfilledLoadIsTriedAgainByTheLibrary) {
    // At a rate of 0 no load can be filled. One loadRewardAd() call must still bring two failures,
    // and the second can come only from the library's own retry.
    settings.fillRate = 0;
    auto library = make();
    onUi(*library, [&] { library->loadRewardAd(heard); });
    EXPECT_TRUE(app.waitFor([&] { return heard->count("failure") >= 2; }, 3));
    EXPECT_EQ(heard->count("success"), 0);
}

TEST_F(AdStandinTest, AShownInterstitialIsACardThatTakesTheAppAwayUntilItIsClosed) {
    auto library = make();
    std::shared_ptr<InterstitialAd> inter;
    onUi(*library, [&] {
        inter = library->getInterstitialAd("inter");
        inter->load(heard);
    });
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 1; }));
    bool started = false;
    onUi(*library, [&] { started = library->showInterAd("inter", 0); });
    ASSERT_TRUE(started);
    // The card is built and the focus taken away while frames run, so both are waited for together
    // before the paused state is read.
    ASSERT_TRUE(app.waitFor([&] { return card() != nullptr && !app.engine().applicationFocused(); }));
    EXPECT_TRUE(app.engine().applicationPaused());
    EXPECT_TRUE(app.waitFor([&] { return heard->count("show house") == 1; }));
    // The first ad is still on screen, so the second request has to be turned down by the return
    // value, with no callback needed.
    onUi(*library, [&] { started = library->showInterAd("inter", 0); });
    EXPECT_FALSE(started) << "one at a time, and used up";

    // The close button comes after the countdown; the back key does nothing before.
    app.engine().input().pushBack();
    app.frame();
    ASSERT_NE(card(), nullptr);
    EXPECT_FALSE(card()->find("Close")->activeSelf());
    app.step(AdScreen::kInterstitialSeconds);
    ASSERT_TRUE(card()->find("Close")->activeSelf());
    app.tap(*card()->find("Close"));
    EXPECT_TRUE(app.waitFor([&] { return card() == nullptr && app.engine().applicationFocused(); }));
    EXPECT_FALSE(app.engine().applicationPaused());
    EXPECT_TRUE(app.waitFor([&] { return heard->count("dismiss") == 1; }));
    // The first success was the load asked for above. The test asks for no other, so a second one
    // means the library loaded again after the close.
    EXPECT_TRUE(app.waitFor([&] { return heard->count("success") == 2; })) << "the next one loads by itself";
}

TEST_F(AdStandinTest, AVideoPaysAfterItsCountdownAndNothingWhenClosedBefore) {
    auto library = make();
    onUi(*library, [&] { library->loadRewardAd(heard); });
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 1; }));
    bool started = false;
    onUi(*library, [&] { started = library->showReward(); });
    ASSERT_TRUE(started);
    ASSERT_TRUE(app.waitFor([&] { return card() != nullptr; }));
    // Half a second short of the countdown, so closing now is still too early for the reward.
    app.step(AdScreen::kRewardSeconds - 0.5);
    screen()->pressClose();  // the player leaves early
    // The dismissal is waited for first, so the check for no reward is made once the ad has ended
    // and not while its callbacks may still be on the way.
    ASSERT_TRUE(app.waitFor([&] { return heard->count("dismiss") == 1; }));
    EXPECT_EQ(heard->count("reward"), 0);

    // The next video is the one the library loaded by itself after the first was closed.
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 2; }));
    onUi(*library, [&] { started = library->showReward(); });
    ASSERT_TRUE(started);
    ASSERT_TRUE(app.waitFor([&] { return card() != nullptr; }));
    app.step(AdScreen::kRewardSeconds + 0.1);
    ASSERT_TRUE(app.waitFor([&] { return heard->count("reward") == 1; }));
    app.engine().input().pushBack();  // the back key closes it now
    app.frame();
    EXPECT_TRUE(app.waitFor([&] { return heard->count("dismiss") == 2; }));
    // The reward came with the end of the countdown; closing the card afterwards must not pay it
    // again.
    EXPECT_EQ(heard->count("reward"), 1);
}

TEST_F(AdStandinTest, TheCardSpeaksTheGamesTexts) {
    StandinTexts::install([](std::string_view key) { return "<" + std::string(key) + ">"; });
    auto library = make();
    onUi(*library, [&] { library->loadRewardAd(heard); });
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 1; }));
    onUi(*library, [&] { library->showReward(); });
    ASSERT_TRUE(app.waitFor([&] { return card() != nullptr; }));
    app.frame();
    EXPECT_EQ(card()->find("Badge/Text")->component<engine::Text>()->text(), "<AdBadge>");
    EXPECT_EQ(card()->find("Poster/Title")->component<engine::Text>()->text(), "<HouseAdTitle>");
    EXPECT_EQ(card()->find("Reward/Text")->component<engine::Text>()->text(), "<RewardIn>");
}

// Expected for each mode: whether an update is pending right after the start, and how often the
// listener hears of one.
struct ConfigCase {
    const char* mode;
    bool pendingAtStart;
    int updates;
};

class AdStandinConfig : public AdStandinTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(AdStandinConfig, TheConfigurationCentreAnswersLateOrNever) {
    const ConfigCase& c = GetParam();
    settings.configCenter = c.mode;
    auto library = std::make_shared<DesktopAdLibrary>(settings);
    library->initialize("games.example.invalid", kConfig);
    library->setOnConfigCenterUpdateListener(heard);
    EXPECT_EQ(library->checkConfigUD(), c.pendingAtStart);
    // Five times the 50 ms update delay. It is a fixed sleep because two of the modes send nothing
    // that could be waited for.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(heard->count("config"), c.updates);
    // The pending state ends when the update arrives: "delayed" goes from true to false, "never"
    // stays true, and "current" was false from the start.
    EXPECT_EQ(library->checkConfigUD(), c.pendingAtStart && c.updates == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdStandinConfig,
                         ::testing::Values(ConfigCase{"delayed", true, 1}, ConfigCase{"never", true, 0},
                                           ConfigCase{"current", false, 0}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AdStandinTest, TheMediationAnswersAfterTheLibraryIsCreated) {
    auto library = make();
    onUi(*library, [&] {
        // The listener is set before onCreate() in the same piece of UI work, so the answer cannot
        // come before somebody listens.
        library->setMediationInitListener(heard);
        library->onCreate();
    });
    EXPECT_TRUE(app.waitFor([&] { return heard->count("mediation") == 1; }));
}

TEST_F(AdStandinTest, CallsOffTheUiThreadAreReportedOnce) {
    auto library = make();
    testing_support::LogCapture log;
    // Called straight from the test thread instead of through onUi(). The second call repeats the
    // mistake and must not add a second log line.
    library->showReward();
    library->showReward();
    EXPECT_EQ(log.count("showReward called off the UI thread"), 1u);
}

TEST_F(AdStandinTest, TheBannerIsAStripAtTheBottomWhileVisibleAndLoaded) {
    auto library = make();
    EXPECT_EQ(library->getSuggestBannerAdHeight(), 158) << "an adaptive banner on a 1080 x 1920 screen";
    std::shared_ptr<BannerView> banner;
    onUi(*library, [&] { banner = library->createBannerView("banner", 2); });
    banner->setPosition(2);
    banner->load(heard);
    banner->setVisibility(true);
    ASSERT_TRUE(app.waitFor([&] { return heard->count("success") == 1; }));
    // Looks the strip up afresh each time and gives null until the host and its banner exist, so
    // the first wait has to check for null as well.
    auto strip = [&]() -> engine::Node* {
        engine::Node* host = app.scenes().keptScene().find("DesktopAds");
        return host ? host->find("AdBanner") : nullptr;
    };
    ASSERT_TRUE(app.waitFor([&] { return strip() != nullptr && strip()->activeSelf(); }));
    banner->setVisibility(false);
    EXPECT_TRUE(app.waitFor([&] { return !strip()->activeSelf(); }));
    // Shown again first, so that destroy() alone can be the reason for the strip being hidden
    // below.
    banner->setVisibility(true);
    banner->destroy();
    app.step(0.1);
    EXPECT_FALSE(strip()->activeSelf()) << "a destroyed banner shows no more";
}

TEST_F(AdStandinTest, GooglesRewardedInterstitialShowsOnceAndPaysAfterItsCountdown) {
    auto google = std::make_shared<DesktopGoogleAds>(settings);
    std::shared_ptr<RewardedInterstitialAd> ad;
    std::mutex mutex;
    google->loadRewardedInterstitial("unit",
                                     [&](std::shared_ptr<RewardedInterstitialAd> loaded, const std::string&) {
                                         // The answer may come on another thread while the wait
                                         // below reads `ad`, so both sides take the lock.
                                         std::lock_guard lock(mutex);
                                         ad = std::move(loaded);
                                     });
    ASSERT_TRUE(app.waitFor([&] {
        std::lock_guard lock(mutex);
        return ad != nullptr;
    }));
    std::atomic<int> shown{0}, closed{0}, earned{0};
    std::string failure;
    // The order is shown, closed, failed to show. The reward is not among them: it comes through
    // the function given to show().
    ad->setCallbacks({[&] { ++shown; }, [&] { ++closed; },
                      [&](const std::string& e) {
                          std::lock_guard lock(mutex);
                          failure = e;
                      }});
    ad->show([&] { ++earned; });
    ASSERT_TRUE(app.waitFor([&] { return card("DesktopGoogleAds") != nullptr; }));
    // Fails only when the card is up while the app still has the focus and no show has been
    // reported; either sign alone is enough at this point.
    EXPECT_FALSE(app.engine().applicationFocused() && shown == 0);
    app.step(AdScreen::kRewardSeconds + 0.1);
    ASSERT_TRUE(app.waitFor([&] { return earned == 1 && shown == 1; }));
    screen("DesktopGoogleAds")->pressClose();
    EXPECT_TRUE(app.waitFor([&] { return closed == 1; }));
    // The ad has been used up, so a second show answers through the failure callback and the count
    // of rewards stays at 1.
    ad->show([&] { ++earned; });
    EXPECT_TRUE(app.waitFor([&] {
        std::lock_guard lock(mutex);
        return !failure.empty();
    }));
    EXPECT_EQ(earned, 1);
}

TEST_F(AdStandinTest, GooglesLoadsAnswerNoFillWithAdsOffAndNothingWhenTheyNeverLoad) {
    settings.enabled = false;
    auto off = std::make_shared<DesktopGoogleAds>(settings);
    std::atomic<int> answers{0};
    std::string error;
    std::mutex mutex;
    off->loadAppOpenAd("unit", [&](std::shared_ptr<AppOpenAd> ad, const std::string& e) {
        std::lock_guard lock(mutex);
        // An ad that did arrive would leave the text empty and fail the check below. The counter
        // is raised after the text is written, so once it reads 1 the text can be read without the
        // lock.
        error = ad ? "" : e;
        ++answers;
    });
    ASSERT_TRUE(app.waitFor([&] { return answers == 1; }));
    EXPECT_EQ(error, "No fill.");

    // Ads are switched on again, so the silence that follows comes from neverLoads and not from
    // the switch.
    settings.enabled = true;
    settings.neverLoads = true;
    auto never = std::make_shared<DesktopGoogleAds>(settings);
    never->loadAppOpenAd("unit", [&](std::shared_ptr<AppOpenAd>, const std::string&) { ++answers; });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Still the one answer of the first library, after four load delays in which the second could
    // have spoken.
    EXPECT_EQ(answers, 1);
}

}  // namespace
