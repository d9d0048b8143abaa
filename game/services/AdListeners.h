#pragma once
// The game's listeners of the ad library: each callback, on whatever thread the library makes it,
// writes its log line and hands the raise of its event to the frame thread (`AdHandler`), so every
// event is raised there, in the order the calls came.
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "platform/AdLibrary.h"

namespace game::ConfigUtility {

struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

// What the ad manager subscribes to.
class IInterstitialAdListener {
  public:
    virtual ~IInterstitialAdListener() = default;
    engine::Signal<const AdLoadedEventArgs&> OnShow;
    engine::Signal<> OnClick;
};

class IRewardVideoAdListener {
  public:
    virtual ~IRewardVideoAdListener() = default;
    engine::Signal<> OnSuccess;
    engine::Signal<const AdLoadedEventArgs&> OnShow;
    engine::Signal<> OnFinishWithReward;
    engine::Signal<> OnClick;
    engine::Signal<> OnDismiss;
};

class BannerAdListener final : public platform::AdViewListener,
                               public std::enable_shared_from_this<BannerAdListener> {
  public:
    engine::Signal<> OnSuccess, OnFailure, OnClick;
    void onSuccess() override;
    void onFailure() override;
    void onClick() override;
};

class InterstitialAdListener final : public platform::InterstitialAdListener,
                                     public IInterstitialAdListener,
                                     public std::enable_shared_from_this<InterstitialAdListener> {
  public:
    engine::Signal<> OnSuccess, OnFailure, OnDismiss;
    void onSuccess() override;
    void onFailure() override;
    void onShow(const std::string& source, const std::string& id) override;
    void onClick() override;
    void onDismiss() override;
};

class RewardVideoAdListener final : public platform::RewardedAdListener,
                                    public IRewardVideoAdListener,
                                    public std::enable_shared_from_this<RewardVideoAdListener> {
  public:
    engine::Signal<> OnFailure;
    void onSuccess() override;
    void onFailure() override;
    void onShow(const std::string& source, const std::string& id) override;
    void onFinishWithReward() override;
    void onClick() override;
    void onDismiss() override;
};

class ConfigCenterUpdateListener final : public platform::ConfigCenterUpdateListener,
                                         public std::enable_shared_from_this<ConfigCenterUpdateListener> {
  public:
    engine::Signal<> OnConfigCenterUpdated;
    void onConfigCenterUpdated() override;
};

class MediationInitializeListener final : public platform::MediationInitializeListener,
                                          public std::enable_shared_from_this<MediationInitializeListener> {
  public:
    engine::Signal<> OnMediationInitialized;
    void onMediationInitialized() override;
};

}  // namespace game::ConfigUtility
