#pragma once
// Google mobile ads, reached directly for two formats: the rewarded interstitial and the app-open
// ad. A load answers once with the ad or an error text; a loaded ad shows once. Every callback may
// come on any thread. The desktop build answers with a stand-in; tests install a fake.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/StaticState.h"

namespace platform {

// What a full-screen ad tells while and after it shows.
struct FullScreenCallbacks {
    std::function<void()> shown;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToShow;
};

class GoogleFullScreenAd {
  public:
    virtual ~GoogleFullScreenAd() = default;
    // Replaces the callbacks; set them before `show`.
    virtual void setCallbacks(FullScreenCallbacks callbacks) = 0;
};

class RewardedInterstitialAd : public GoogleFullScreenAd {
  public:
    // `earnedReward` runs once when the player has earned the reward.
    virtual void show(std::function<void()> earnedReward) = 0;
};

class AppOpenAd : public GoogleFullScreenAd {
  public:
    virtual void show() = 0;
};

class GoogleMobileAds {
  public:
    // The ad, or none and the error text.
    template <class Ad>
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~GoogleMobileAds() = default;
    virtual void loadRewardedInterstitial(const std::string& unitId, Loaded<RewardedInterstitialAd> done) = 0;
    virtual void loadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) = 0;

    // The service of this run: the installed one, else a desktop stand-in made on first use.
    static std::shared_ptr<GoogleMobileAds> current();
    static void install(std::shared_ptr<GoogleMobileAds> service);
    static void resetStatics();
};
WORDGAME_RESET_MACHINE_STATICS(GoogleMobileAds);

}  // namespace platform
