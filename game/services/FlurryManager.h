#pragma once
// The analytics events. Only the first-install test reports, start-up's network reports and the
// level milestones so far; a report never fails towards its caller and changes no game state.
#include "engine/core/StaticState.h"

namespace game {

class FlurryManager {
  public:
    static void TestAutoPromptPlayer();
    static void TestFeatureUnlockPlayer();
    static void TestPaidForecastPlayer();
    static void TestWordPassPlayer();
    static void TestStorageTankPlayer();

    // After each newly finished connect level, in this order.
    static void AdjustReport();
    static void TestPaidForecastLevelPassed();
    static void TestAutoPromptLevelPassed();
    static void TestWordPassLevelPassed();
    static void TestStorageTankLevelPassed();
    static void TestFeatureUnlockLevelPassed();

    // Start-up: "NetworkConnect" once, "NetworkUseable" when the connectivity probe ends.
    static void NetworkConnect();
    static void NetworkUseable(bool usable);
    // Installs after the logging cutoff date log their analytics (set by start-up).
    static inline bool log = false;
    static void resetStatics();
};
WORDGAME_RESET_STATICS(FlurryManager);

}  // namespace game
