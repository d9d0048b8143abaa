#pragma once
// The weekly card's subscription state, restored at start-up from the stored record "WeeklyData".
#include <optional>

#include "engine/core/StaticState.h"
#include "engine/io/Dates.h"

namespace game::home {

struct WeeklyConfig {
    engine::io::DateTime membershipExpireDate{};
    engine::io::DateTime userPurchaseTime{};
    bool hasRecord = false;
    int dailyRewardRecord = 0;
    bool expireTip = false;
};

class WeeklyManager {
  public:
    static inline bool subscribed = false;
    static inline int day = 0;

    static void Init();
    // The record, read from "WeeklyData" on first use (an empty one when absent or unreadable).
    static WeeklyConfig& config();
    static void Save();
    // A bought card: the membership runs from now for seven days, with no daily reward taken yet.
    static void startMembership();

    static void resetStatics();

  private:
    static std::optional<WeeklyConfig>& cached();
};
WORDGAME_RESET_STATICS(WeeklyManager);

}  // namespace game::home
