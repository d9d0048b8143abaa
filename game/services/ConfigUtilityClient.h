#pragma once
// The game's side of the maker's ad library. `IConfigUtilityClient` is what the ad manager talks
// to; `ConfigUtilityClient`, made only on the phone, starts the library with the local fallback ad
// configuration, waits a bounded time for its configuration centre, creates the banner view and the
// interstitial on the library's UI thread, and offers the banner, interstitial and rewarded-video
// operations. Everything here is called on the frame thread; what must run on the UI thread is
// posted there and its result polled once a frame by a timed sequence of the owner. Native ads are
// switched off.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/services/AdListeners.h"
#include "platform/AdLibrary.h"

namespace game::ConfigUtility {

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6,
};
enum class BannerPosition { Top = 1, Bottom = 2 };

class IConfigUtilityClient {
  public:
    using Result = std::function<void(bool)>;
    virtual ~IConfigUtilityClient() = default;

    // `callback` runs once, on the frame thread, when the ads are ready or the wait ended.
    virtual void initialize(engine::Behaviour& owner, std::function<void()> callback) = 0;
    // In screen pixels.
    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual void LoadInterstitial() = 0;
    // Timed sequences for the caller to start: the callback gets whether an interstitial is
    // loaded, whether showing started.
    virtual engine::Task IsInterstitialLoadedCo(int placeid, Result callback) = 0;
    virtual engine::Task ShowInterstitialCo(int placeid, Result callback) = 0;
    virtual void LoadRewardVideo() = 0;
    // The callback may be empty.
    virtual engine::Task ShowRewardAdCo(Result callback) = 0;
    // Returns once the library's stop steps ran on the UI thread (or a short wait for them ended).
    virtual void CleanUp() = 0;

    std::shared_ptr<BannerAdListener> bannerListener;
    std::shared_ptr<InterstitialAdListener> interadListener;
    std::shared_ptr<RewardVideoAdListener> rewardListener;

  protected:
    engine::Ref<engine::Behaviour> owner;
};

class ConfigUtilityClient final : public IConfigUtilityClient,
                                  public std::enable_shared_from_this<ConfigUtilityClient> {
  public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    // The configuration update may take this long before the ads start without it; the
    // mediation this long more before the client counts as ready.
    static constexpr double kConfigWait = 3;
    static constexpr double kMediationWait = 3;
    // A UI-thread call that gives no answer in this long counts as failed.
    static constexpr double kUiCallWait = 10;
    static constexpr double kCleanUpWait = 2;

    // The Google ad units (settings): the rewarded entry of the local configuration, the rewarded
    // interstitial and the app-open ad.
    static std::string admobreward();
    static std::string admobrewardinter();
    static std::string admobopenad();

    explicit ConfigUtilityClient(
        std::shared_ptr<platform::AdLibrary> library = platform::AdLibrary::current());

    void initialize(engine::Behaviour& owner, std::function<void()> callback) override;
    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    void LoadInterstitial() override;
    engine::Task IsInterstitialLoadedCo(int placeid, Result callback) override;
    engine::Task ShowInterstitialCo(int placeid, Result callback) override;
    void LoadRewardVideo() override;
    engine::Task ShowRewardAdCo(Result callback) override;
    void CleanUp() override;

    // The local fallback ad configuration handed to the library: compact JSON.
    static std::string getLocalConfig();
    void initialConfigUtility();
    engine::Task initializeProcessWaiting(double timeout);
    void initialAdManager();

    bool adCreating = false;
    std::atomic<bool> adCreatingFinished{false};
    bool maxFinished = false;
    std::function<void()> initializeCallback;
    BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;

    // A UI-thread call's answer, written there (the result before finished) and read here.
    struct Poll {
        std::atomic<bool> result{false};
        std::atomic<bool> finished{false};
    };

  private:
    // Posts `call` to the UI thread; the task passes its answer to `callback` (when there is one).
    engine::Task poll(std::function<bool()> call, Result callback);
    void runInitializeCallback();
    std::shared_ptr<platform::InterstitialAd> interstitial();
    std::shared_ptr<platform::BannerView> banner();

    std::shared_ptr<platform::AdLibrary> admanager;
    std::mutex objects_;  // adview and interad are made on the UI thread
    std::shared_ptr<platform::BannerView> adview;
    std::shared_ptr<platform::InterstitialAd> interad;
    std::shared_ptr<ConfigCenterUpdateListener> configListener_;
    std::shared_ptr<MediationInitializeListener> mediationListener_;
    bool callbackRan_ = false;
    // Lets CleanUp wait for the UI thread; set while nothing is pending.
    std::mutex mreMutex_;
    std::condition_variable mreChanged_;
    bool _mre = true;
};

}  // namespace game::ConfigUtility
