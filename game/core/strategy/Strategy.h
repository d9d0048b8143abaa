#pragma once
// The first-install test groups: one random draw at the first start puts the player into at most
// one of five tests, kept in the preferences and read back at every start.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/StaticState.h"

namespace game {

class Strategy {
  public:
    // Countries of the paid-forecast and word-pass tests.
    static inline const std::array<std::string, 6> dc{"gb", "us", "de", "fr", "es", "pt"};
    // The preference keys of the five tests, in the order of the draw.
    static constexpr std::array<std::string_view, 5> kTestKeys{
        "AutoGuideUser", "MiniUnlockHomeUser", "PaidForecastUser", "WordPassUser", "StorageTankUser"};

    // The draw; start-up calls it while the wallet key "Totalcoin" does not exist yet.
    static void FirstInstallInit();
    // Reads the groups into `PaidForecast` and `StorageTank`; at every start, after the draw.
    static void GetProperty();
    // The network country code of the phone, or "unknown" when it gives none.
    static std::string GetISOCountryCode();

    static bool PaidForecast13() { return PaidForecast == 1 || PaidForecast == 3; }
    static bool PaidForecast23() { return PaidForecast == 2 || PaidForecast == 3; }

    static inline std::string iso;
    static inline int PaidForecast = 0;
    static inline bool StorageTank = false;

    static void resetStatics();
};
WORDGAME_RESET_STATICS(Strategy);

}  // namespace game
