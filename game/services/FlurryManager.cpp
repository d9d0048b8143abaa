#include "game/services/FlurryManager.h"

namespace game {

void FlurryManager::TestAutoPromptPlayer() {}
void FlurryManager::TestFeatureUnlockPlayer() {}
void FlurryManager::TestPaidForecastPlayer() {}
void FlurryManager::TestWordPassPlayer() {}
void FlurryManager::TestStorageTankPlayer() {}
void FlurryManager::AdjustReport() {}
void FlurryManager::TestPaidForecastLevelPassed() {}
void FlurryManager::TestAutoPromptLevelPassed() {}
void FlurryManager::TestWordPassLevelPassed() {}
void FlurryManager::TestStorageTankLevelPassed() {}
void FlurryManager::TestFeatureUnlockLevelPassed() {}

void FlurryManager::NetworkConnect() {}
void FlurryManager::NetworkUseable(bool) {}

void FlurryManager::resetStatics() {
    log = false;
}

}  // namespace game
