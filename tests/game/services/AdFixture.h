#pragma once
// The ad manager as start-up makes it (on the objects kept across scenes), over the fake ad
// services, on an empty screen with its "Canvas"; what it raises on the bus is counted.
#include <map>
#include <string>

#include "engine/core/Node.h"
#include "game/RegisterGameScenes.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/SplashLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/services/AD.h"
#include "tests/game/services/ServicesFixture.h"

namespace services_testing {

class AdTest : public ServicesTest {
  public:
    // Raises heard by name, and the reward type each "RewardVideoFinish" came with.
    static inline std::map<std::string, int> raised;
    static inline std::vector<game::RewardType> paidFor;

  protected:
    AdTest() {
        raised.clear();
        paidFor.clear();
        game::registerGameScenes(app.engine());
        canvas = &app.loadEmptyScene();
        game::SplashLinks::get().makeKeptObjects();
        manager = game::AD::ad.get();
        game::ShareClass::level = 10;
        using game::EventManager;
        EventManager::StartListening(
            "NeedOpenFinishAfterInter", +[] { ++raised["NeedOpenFinishAfterInter"]; });
        EventManager::StartListening(
            "RewardVideoFinish", +[] {
                ++raised["RewardVideoFinish"];
                paidFor.push_back(game::AD::RewardType);
            });
        EventManager::StartListening(
            "RewardVideoSuccess", +[] { ++raised["RewardVideoSuccess"]; });
        EventManager::StartListening(
            "RewardVideoDismiss", +[] { ++raised["RewardVideoDismiss"]; });
        EventManager::StartListening(
            "AdBtnClick", +[] { ++raised["AdBtnClick"]; });
        EventManager::StartListening(
            "OpenAdLoaded", +[] { ++raised["OpenAdLoaded"]; });
    }

    // The strategy's set-up starts the ads; the fake library is ready a few frames later.
    void startAds() {
        manager->init();
        ASSERT_TRUE(app.stepUntil([this] { return ads->count("loadRewardAd") > 0; }, 1));
    }
    // The library reports a loaded video, from its own thread.
    void videoLoads() {
        ads->rewardLoaded = true;
        platform::FakeAdLibrary::fromLibraryThread([this] { ads->rewardListener()->onSuccess(); });
        app.frame();
    }
    // The shown interstitial's screen tells, from the library's thread, as the real one does.
    void interstitialTells(void (platform::InterstitialAdListener::*call)()) {
        platform::FakeAdLibrary::fromLibraryThread([&] { (ads->interstitialListener().get()->*call)(); });
    }
    void interstitialShows() {
        platform::FakeAdLibrary::fromLibraryThread(
            [this] { ads->interstitialListener()->onShow("max", "inter-1"); });
        app.frame();
    }
    // The app goes to the background and comes back, as a shown ad or another app takes it.
    void leave() {
        app.focus(false);
        app.pause(true);
    }
    void comeBack() {
        app.pause(false);
        app.focus(true);
    }
    int shownInterstitials() const { return ads->count("showInterAd:inter:0"); }

    engine::Node* canvas = nullptr;
    game::AD* manager = nullptr;
};

}  // namespace services_testing
