#pragma once
// The desktop's stand-in for Google mobile ads: a load answers on a thread of its own after the
// settings' delay, filled at their rate (or never); a loaded ad shows once, as a card on the
// `AdScreen` that takes the app to the background and back: the rewarded interstitial counts down
// to its reward, the app-open ad can be left at once.
#include <memory>

#include "platform/AdScreen.h"
#include "platform/AdThread.h"
#include "platform/DesktopAdLibrary.h"
#include "platform/GoogleAds.h"

namespace platform {

class DesktopGoogleAds final : public GoogleMobileAds, public std::enable_shared_from_this<DesktopGoogleAds> {
  public:
    explicit DesktopGoogleAds(const engine::io::AdSettings& settings = engine::io::Settings::current().ads);

    void loadRewardedInterstitial(const std::string& unitId, Loaded<RewardedInterstitialAd> done) override;
    void loadAppOpenAd(const std::string& unitId, Loaded<AppOpenAd> done) override;

  private:
    class FullScreen;
    class RewardedInterstitial;
    class AppOpen;

    template <class Ad, class Made>
    void load(const std::string& unitId, Loaded<Ad> done);

    AdFill fill_;
    AdStage stage_{"DesktopGoogleAds"};
    AdThread callbacks_{"Google ads callbacks"};  // last: stops before the rest goes
};

}  // namespace platform
