#pragma once
// The ad services for tests, scripted step by step. The ad library answers what the test sets,
// records what it was asked and keeps every listener it was given, so the test calls back when it
// likes (from another thread too, as the real library does); UI-thread work runs at once or waits
// until the test lets it run. Google's loads wait for the test to answer them, and its ads tell
// what the test makes them tell. Neither leaves the app: a test that plays an ad's trip to the
// background sends the pause and focus itself.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AdLibrary.h"
#include "platform/GoogleAds.h"

namespace platform {

class FakeAdLibrary final : public AdLibrary, public std::enable_shared_from_this<FakeAdLibrary> {
  public:
    // Answers.
    std::atomic<bool> configPending{false};       // checkConfigUD
    std::atomic<bool> interstitialLoaded{false};  // isLoaded; showInterAd shows (and uses it up)
    std::atomic<bool> rewardLoaded{false};        // showReward shows (and uses it up)
    std::atomic<bool> answerMediation{true};      // onCreate tells onMediationInitialized at once
    std::atomic<bool> failCreation{false};        // onCreate throws
    std::atomic<bool> failQueries{false};         // isLoaded, showInterAd and showReward throw
    std::atomic<int> bannerHeight{0};

    // UI-thread work runs inside runOnUiThread unless held; held work runs on runUiThread().
    void holdUiThread(bool hold);
    int runUiThread();
    std::size_t heldUiWork() const;

    // Every call, in order ("initialize", "onCreate", "showInterAd", "banner.setVisibility:1", ...).
    std::vector<std::string> calls() const;
    int count(std::string_view call) const;
    std::string publisherDomain() const;
    std::string localConfig() const;

    // The listeners handed over (none before).
    std::shared_ptr<ConfigCenterUpdateListener> configListener() const;
    std::shared_ptr<MediationInitializeListener> mediationListener() const;
    std::shared_ptr<InterstitialAdListener> interstitialListener() const;
    std::shared_ptr<RewardedAdListener> rewardListener() const;
    std::shared_ptr<AdViewListener> bannerListener() const;

    // Runs `call` on a thread of its own and waits for it: a callback from the library's threads.
    static void fromLibraryThread(const std::function<void()>& call);

    void initialize(const std::string& publisherDomain, const std::string& localConfig) override;
    void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) override;
    bool checkConfigUD() override;
    void addTestDevices(const std::string& id) override { record("addTestDevices:" + id); }
    void setAdjustEnabled(bool on) override { record(std::string("setAdjustEnabled:") + (on ? "1" : "0")); }
    void setPreferedBannerSize(int size) override { record("setPreferedBannerSize:" + std::to_string(size)); }
    void setFirebaseEnabled(bool on) override {
        record(std::string("setFirebaseEnabled:") + (on ? "1" : "0"));
    }
    void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) override;
    void onCreate() override;
    void onStart() override { record("onStart"); }
    void onResume() override { record("onResume"); }
    void onPause() override { record("onPause"); }
    void onStop() override { record("onStop"); }
    void onDestroy() override { record("onDestroy"); }
    std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& name) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& name, int position) override;
    bool showInterAd(const std::string& name, int placement) override;
    bool showReward() override;
    void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) override;
    int getSuggestBannerAdHeight() override { return bannerHeight; }
    void runOnUiThread(std::function<void()> work) override;

    // Installs a new fake as the library of the run and returns it.
    static std::shared_ptr<FakeAdLibrary> install();

  private:
    class Interstitial;
    class Banner;
    void record(std::string call);

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string domain_, config_;
    std::shared_ptr<ConfigCenterUpdateListener> configListener_;
    std::shared_ptr<MediationInitializeListener> mediationListener_;
    std::shared_ptr<InterstitialAdListener> interListener_;
    std::shared_ptr<RewardedAdListener> rewardListener_;
    std::shared_ptr<AdViewListener> bannerListener_;
    bool holdUi_ = false;
    std::deque<std::function<void()>> heldUi_;
};

// A loaded Google ad of either format, as the test drives it.
class FakeGoogleAd final : public RewardedInterstitialAd, public AppOpenAd {
  public:
    int shows = 0;
    void setCallbacks(FullScreenCallbacks callbacks) override;
    void show(std::function<void()> earnedReward) override;
    void show() override { show(nullptr); }

    // What the ad tells, each on a thread of its own as the service's callbacks come.
    void displayed();
    void earn();
    void close();
    void failToShow(const std::string& error);

  private:
    mutable std::mutex mutex_;
    FullScreenCallbacks callbacks_;
    std::function<void()> earned_;
};

class FakeGoogleAds final : public GoogleMobileAds {
  public:
    void loadRewardedInterstitial(const std::string& unitId, Loaded<RewardedInterstitialAd> done) override;
    void loadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) override;

    // Unit ids of the loads asked for, and how many still wait for an answer.
    std::vector<std::string> rewardedInterstitialLoads, appOpenLoads;
    std::size_t waitingRewardedInterstitial() const { return rewarded_.size(); }
    std::size_t waitingAppOpen() const { return appOpen_.size(); }
    // Answers the oldest waiting load, from another thread: the ad when `filled`, else "No fill.".
    // Returns the ad (none when unfilled or nothing waited).
    std::shared_ptr<FakeGoogleAd> answerRewardedInterstitial(bool filled);
    std::shared_ptr<FakeGoogleAd> answerAppOpen(bool filled);

    static std::shared_ptr<FakeGoogleAds> install();

  private:
    std::deque<Loaded<RewardedInterstitialAd>> rewarded_;
    std::deque<Loaded<AppOpenAd>> appOpen_;
};

}  // namespace platform
