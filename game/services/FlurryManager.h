#pragma once
// The analytics events of play, ads, purchases and the first-install test groups. Each event goes
// to the event agent, then to Firebase once its dependency check said it is ready, and into the
// test-mode event log; the level milestones also go to the attribution service once per install.
// A report never fails towards its caller and changes no game state beyond its own counters.
#include <atomic>
#include <string>
#include <string_view>

#include "engine/core/StaticState.h"
#include "game/services/AD.h"
#include "platform/Analytics.h"

namespace game {

class FlurryManager {
  public:
    using Parameters = platform::EventParameters;

    // Sending.
    static void LogEvent(const std::string& eventId);
    // One agent event with the whole map; then per pair a log line and a one-parameter Firebase event.
    static void LogEvent(const std::string& eventId, const Parameters& parameters);
    static Parameters GetDictionary(std::string key, std::string value);
    static Parameters GetDictionary(std::string key, int value);
    static void FirebaseLog(const std::string& name);
    static void FirebaseLog(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue);
    // Group names of the paid-forecast and feature-unlock tests ("" for a value outside them).
    static std::string GetPaidForecastType();
    static std::string GetUnlockPlayerType();
    // The phone's connectivity service: false off the phone and on any failure.
    static bool IsInternetAvailable();

    // Start-up asks Firebase to check its dependencies; the answer arrives on a worker thread.
    static void StartFirebaseCheck();
    static void OnFirebaseChecked(platform::DependencyStatus status);

    // Ads and the network.
    static void FullAdsShow();
    static void FullAdsByLevel();
    static void VideoAdsShow();
    static void VideoAdsByLevel();
    static void FullAdsIsReady(bool ready);
    static void FullAdsIsReadyAfterFirstShow(bool ready);
    static void NetworkConnect();
    static void NetworkUseable(bool usable);

    // The install's first processed purchase, in this order.
    static void FirstPurchaseVideoTimes();
    static void FirstPurchasePassiveStore();
    static void FirstPurchaseTotalStore();
    static void FirstPurchaseInstallDays();
    static void FirstPurchaseSessionTimes();

    // After each newly finished connect level: the install-quality milestone check.
    static void AdjustReport();
    // The attribution event of milestone `level` (15, 30, 60, 150, 250, 500, 750), once per install.
    static void ADjustLevelCompleteReport(int level);

    // The first-install test groups (FlurryTestGroups.cpp). `fullType` is "Complete" or "Cover",
    // `kind` a purchase kind ("weekly", "wordPass", "storageTank" or a coin pack's index).
    static void TestPaidForecastPlayer();
    static void TestPaidForecastLevelPassed();
    static void TestPaidForecastFullAds(std::string_view fullType);
    static void TestPaidForecastVideoAds(RewardType type);
    static void TestPaidForecastPurchase(std::string_view kind);
    static void TestPaidForecastError();
    static void TestPaidForecastErrorParameter();
    static void TestPaidForecastErrorPaidCategory(std::string_view kind);
    static void TestAutoPromptPlayer();
    static void TestAutoPromptLevelPassed();
    static void TestAutoPromptFullAds(std::string_view fullType);
    static void TestAutoPromptVideoAds(RewardType type);
    static void TestWordPassPlayer();
    static void TestWordPassLevelPassed();
    static void TestWordPassFullAds(std::string_view fullType);
    static void TestWordPassVideoAds(RewardType type);
    static void TestWordPassPurchase(std::string_view kind);
    static void TestStorageTankPlayer();
    static void TestStorageTankLevelPassed();
    static void TestStorageTankFullAds(std::string_view fullType);
    static void TestStorageTankVideoAds(RewardType type);
    static void TestStorageTankPurchase(std::string_view kind);
    static void TestFeatureUnlockPlayer();
    static void TestFeatureUnlockLevelPassed();
    static void TestFeatureUnlockFullAds(std::string_view fullType);
    static void TestFeatureUnlockVideoAds(RewardType type);

    // Installs after the logging cutoff date log their detailed reports (set by start-up).
    static inline bool log = false;
    // An interstitial has shown in this run.
    static inline bool FirstShowed = false;
    // Set once, by the dependency check's worker thread; read before each Firebase leg.
    static inline std::atomic<bool> FirebaseInited{false};

    static void resetStatics();
};
WORDGAME_RESET_STATICS(FlurryManager);

}  // namespace game
