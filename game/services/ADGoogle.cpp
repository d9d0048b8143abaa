// The ad manager's two Google formats: the rewarded interstitial, the fallback rewarded ad, and the
// app-open ad of start-up. Their callbacks come on other threads and are handed to the frame thread.
#include "engine/core/Log.h"
#include "game/core/runtime/EventManager.h"
#include "game/services/AD.h"
#include "game/services/AdHandler.h"

namespace game {
namespace {

using ConfigUtility::AdHandler;

// `handle(ad manager)` on the frame thread, while the ad manager lives.
template <class Handle>
std::function<void()> onFrameThread(engine::Ref<AD> self, Handle handle) {
    return [self, handle] {
        AdHandler::ExecuteOnMainThread([self, handle] {
            if (AD* a = self.get()) handle(*a);
        });
    };
}

}  // namespace

void AD::LoadRewardInter() {
    const engine::Ref<AD> self(this);
    platform::GoogleMobileAds::current()->loadRewardedInterstitial(
        ConfigUtility::ConfigUtilityClient::admobrewardinter(),
        [self](std::shared_ptr<platform::RewardedInterstitialAd> loaded, const std::string& error) {
            onFrameThread(self, [loaded, error](AD& a) {
                if (!loaded) {
                    engine::logWarning("rewarded interstitial ad failed to load: " + error);
                    return;
                }
                loaded->setCallbacks({
                    .shown = {},
                    .closed = onFrameThread(engine::Ref<AD>(&a),
                                            [](AD& x) {
                                                engine::logInfo(
                                                    "Rewarded interstitial ad has dismissed presentation.");
                                                x.LoadRewardInter();
                                            }),
                    .failedToShow =
                        [self = engine::Ref<AD>(&a)](const std::string& why) {
                            onFrameThread(self, [why](AD& x) {
                                engine::logWarning("the rewarded interstitial did not show: " + why);
                                x.pauseType = 0;
                                x.rewardAskedFor_.reset();
                            })();
                        },
                });
                a.rewardedInterstitialAd = loaded;
                EventManager::TriggerEvent("RewardVideoSuccess");
            })();
        });
}

void AD::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        engine::logInfo("No reward interstitial ad cached");
        return;
    }
    pauseType = 1;
    rewardAskedFor_ = RewardType;
    const auto shown = std::move(rewardedInterstitialAd);
    rewardedInterstitialAd.reset();
    shown->show(onFrameThread(engine::Ref<AD>(this), [](AD& a) { a.rewardEarned(); }));
}

void AD::LoadOpenAd() {
    const engine::Ref<AD> self(this);
    platform::GoogleMobileAds::current()->loadAppOpenAd(
        ConfigUtility::ConfigUtilityClient::admobopenad(),
        [self](std::shared_ptr<platform::AppOpenAd> loaded, const std::string& error) {
            onFrameThread(self, [loaded, error](AD& a) {
                if (!loaded) {
                    engine::logWarning("app open ad failed to load: " + error);
                    return;
                }
                const engine::Ref<AD> owner(&a);
                loaded->setCallbacks({
                    .shown = onFrameThread(owner,
                                           [](AD& x) {
                                               engine::logInfo("Displayed app open ad");
                                               x.isShowingAd = true;
                                           }),
                    .closed = onFrameThread(owner,
                                            [](AD& x) {
                                                engine::logInfo("Closed app open ad");
                                                x.openAd.reset();
                                                x.isShowingAd = false;
                                            }),
                    .failedToShow =
                        [owner](const std::string& why) {
                            onFrameThread(owner, [why](AD& x) {
                                engine::logWarning("Failed to present the ad (reason: " + why + ")");
                                x.openAd.reset();
                            })();
                        },
                });
                a.openAd = loaded;
                EventManager::TriggerEvent("OpenAdLoaded");
            })();
        });
}

void AD::ShowOpenAd() {
    if (!openAd || isShowingAd) {
        engine::logInfo("No splash ad cached");
        return;
    }
    pauseType = 1;
    openAd->show();
}

}  // namespace game
