#pragma once
// The desktop's stand-in for the maker's ad library. It keeps its own UI thread and calls back from
// a thread of its own; loads answer after the set delay, filled at the set rate (or never, or not at
// all with ads switched off), and a failed load is tried again later; the configuration centre's
// update arrives after a delay, or never. A shown interstitial or video is a card on the
// `AdScreen`, which takes the app to the background and back; the next one loads by itself once it
// was closed. The banner is a strip at the bottom of the screen.
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/io/Settings.h"
#include "platform/AdLibrary.h"
#include "platform/AdScreen.h"
#include "platform/AdThread.h"

namespace platform {

// What a stand-in's loads answer: filled at the settings' rate, after their delay.
class AdFill {
  public:
    explicit AdFill(engine::io::AdSettings settings);
    const engine::io::AdSettings& settings() const { return settings_; }
    bool draw();
    // The wait before a load's answer; longer after each failure in a row.
    double delay(int failures) const;
    bool answers() const { return !settings_.neverLoads; }

  private:
    engine::io::AdSettings settings_;
    std::mutex mutex_;
    std::mt19937 random_;
};

class DesktopAdLibrary final : public AdLibrary, public std::enable_shared_from_this<DesktopAdLibrary> {
  public:
    explicit DesktopAdLibrary(const engine::io::AdSettings& settings = engine::io::Settings::current().ads);
    ~DesktopAdLibrary() override;

    void initialize(const std::string& publisherDomain, const std::string& localConfig) override;
    void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) override;
    bool checkConfigUD() override;

    void addTestDevices(const std::string& id) override;
    void setAdjustEnabled(bool) override {}
    void setPreferedBannerSize(int) override {}
    void setFirebaseEnabled(bool) override {}
    void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) override;
    void onCreate() override;
    void onStart() override { onUiThread("onStart"); }
    void onResume() override { onUiThread("onResume"); }
    void onPause() override { onUiThread("onPause"); }
    void onStop() override { onUiThread("onStop"); }
    void onDestroy() override;
    std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& name) override;
    std::shared_ptr<BannerView> createBannerView(const std::string& name, int position) override;
    bool showInterAd(const std::string& name, int placement) override;
    bool showReward() override;
    void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) override;
    int getSuggestBannerAdHeight() override;
    void runOnUiThread(std::function<void()> work) override { ui_.post(std::move(work)); }

    // The banner's height for a screen of this size: an adaptive banner, at most 15 % of the height.
    static int bannerHeightFor(float screenWidth, float screenHeight);

  private:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class State { Idle, Loading, Loaded };
    struct Slot {
        State state = State::Idle;
        int failures = 0;
        int sources = 0;  // entries of the local configuration for the format
    };
    class Interstitial;
    class Banner;

    // Calls of the ad manager belong on the UI thread; says so once per call that is not.
    void onUiThread(const char* call);
    void load(Format format);
    void answerLoad(Format format);
    void tellLoaded(Format format, bool filled);
    Slot& slot(Format format);
    // A listener as it stands now; called outside the lock.
    template <class Listener>
    std::shared_ptr<Listener> listener(const std::shared_ptr<Listener>& field) {
        std::lock_guard lock(mutex_);
        return field;
    }
    // Puts the loaded ad of `format` on the screen; false when none is loaded or one shows.
    bool show(Format format);
    void showBanner();
    AdCard card(Format format);

    AdFill fill_;
    AdStage stage_{"DesktopAds"};
    std::mutex mutex_;
    std::vector<std::string> warned_;
    bool configPending_ = false;
    std::shared_ptr<ConfigCenterUpdateListener> configListener_;
    std::shared_ptr<MediationInitializeListener> mediationListener_;
    std::shared_ptr<InterstitialAdListener> interListener_;
    std::shared_ptr<RewardedAdListener> rewardListener_;
    std::shared_ptr<AdViewListener> bannerListener_;
    Slot banner_, inter_, reward_;
    bool bannerVisible_ = false, bannerMade_ = false;
    bool showing_ = false;
    int bannerHeight_ = 0;
    // Last, so they stop before anything their work touches goes.
    AdThread callbacks_{"ad library callbacks"};
    AdThread ui_{"UI thread"};
};

}  // namespace platform
