#pragma once
// The maker's ad and configuration library of the phone: ad mediation for a banner, an interstitial
// and a rewarded video under a remotely updated ad configuration (its configuration centre). The
// game reaches it through its bridge. `initialize`, the configuration-centre calls and
// `getSuggestBannerAdHeight` are made on the game's frame thread, the banner view may be driven from
// any thread, and everything else belongs on the host activity's UI thread (`runOnUiThread`).
// Listener callbacks may come on any thread. The library loads the next interstitial and rewarded
// video by itself after one was shown, and a shown one takes the app to the background and back.
// The desktop build answers with a stand-in; tests install a fake.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/StaticState.h"

namespace platform {

class AdViewListener {
  public:
    virtual ~AdViewListener() = default;
    virtual void onSuccess() = 0;
    virtual void onFailure() = 0;
    virtual void onClick() = 0;
};

class InterstitialAdListener {
  public:
    virtual ~InterstitialAdListener() = default;
    virtual void onSuccess() = 0;
    virtual void onFailure() = 0;
    // `source` is the network that filled, `id` its unit.
    virtual void onShow(const std::string& source, const std::string& id) = 0;
    virtual void onClick() = 0;
    virtual void onDismiss() = 0;
};

class RewardedAdListener {
  public:
    virtual ~RewardedAdListener() = default;
    virtual void onSuccess() = 0;
    virtual void onFailure() = 0;
    virtual void onShow(const std::string& source, const std::string& id) = 0;
    // Once per earned reward.
    virtual void onFinishWithReward() = 0;
    virtual void onClick() = 0;
    virtual void onDismiss() = 0;
};

class ConfigCenterUpdateListener {
  public:
    virtual ~ConfigCenterUpdateListener() = default;
    virtual void onConfigCenterUpdated() = 0;
};

class MediationInitializeListener {
  public:
    virtual ~MediationInitializeListener() = default;
    virtual void onMediationInitialized() = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void load(std::shared_ptr<InterstitialAdListener> listener) = 0;
    virtual bool isLoaded() const = 0;
};

// The banner view of the library's plug-in; its calls return nothing the caller reads.
class BannerView {
  public:
    virtual ~BannerView() = default;
    // 1 top, 2 bottom.
    virtual void setPosition(int position) = 0;
    virtual void load(std::shared_ptr<AdViewListener> listener) = 0;
    virtual void setVisibility(bool visible) = 0;
    virtual void destroy() = 0;
};

class AdLibrary {
  public:
    virtual ~AdLibrary() = default;

    // The configuration utility: started with the publisher's domain and the local fallback ad
    // configuration (a JSON text); its configuration centre tells when a remote update arrived.
    virtual void initialize(const std::string& publisherDomain, const std::string& localConfig) = 0;
    virtual void setOnConfigCenterUpdateListener(std::shared_ptr<ConfigCenterUpdateListener> listener) = 0;
    // A configuration-centre update is under way.
    virtual bool checkConfigUD() = 0;

    // The ad manager.
    virtual void addTestDevices(const std::string& id) = 0;
    virtual void setAdjustEnabled(bool enabled) = 0;
    virtual void setPreferedBannerSize(int size) = 0;
    // Hands the library a Firebase reporter (on) or none.
    virtual void setFirebaseEnabled(bool enabled) = 0;
    virtual void setMediationInitListener(std::shared_ptr<MediationInitializeListener> listener) = 0;
    // The host activity's lifecycle as the library follows it.
    virtual void onCreate() = 0;
    virtual void onStart() = 0;
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    virtual void onStop() = 0;
    virtual void onDestroy() = 0;
    virtual std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& name) = 0;
    // The plug-in's banner view client, placed at `position` (1 top, 2 bottom).
    virtual std::shared_ptr<BannerView> createBannerView(const std::string& name, int position) = 0;
    // True when showing started.
    virtual bool showInterAd(const std::string& name, int placement) = 0;
    virtual bool showReward() = 0;
    virtual void loadRewardAd(std::shared_ptr<RewardedAdListener> listener) = 0;
    // The banner's height in screen pixels.
    virtual int getSuggestBannerAdHeight() = 0;

    // The host activity's UI thread.
    virtual void runOnUiThread(std::function<void()> work) = 0;

    // The library of this run: the installed one, else a desktop stand-in made on first use. Holders
    // keep it alive after it was replaced.
    static std::shared_ptr<AdLibrary> current();
    static void install(std::shared_ptr<AdLibrary> library);
    // Back to the stand-in made on next use.
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(AdLibrary);

}  // namespace platform
