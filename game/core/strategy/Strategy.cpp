/*
 * Draws a new player into a test group, stores the group in the preferences and loads two of the
 * groups into static fields. The draw happens while no wallet exists, and the fields hold their
 * defaults until `GetProperty` has run.
 */
#include "game/core/strategy/Strategy.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/StrategyLinks.h"

namespace game {

namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void join(std::string_view key, int value) {
    // The group is stored before the report, so the receiver can read it by the key.
    prefs().setInt(key, value);
    if (StrategyLinks::get().reportTestGroup) StrategyLinks::get().reportTestGroup(key);
}

}  // namespace

void Strategy::FirstInstallInit() {
    // The groups belong to the first install only; a player with a wallet was drawn long ago.
    if (prefs().hasKey("Totalcoin")) return;
    testEvent::Gaevent("!!!FirstInstallInit");
    iso = GetISOCountryCode();
    const std::string country = engine::io::toLowerInvariant(iso);
    const bool listed = ShareClass::TestMode || std::find(dc.begin(), dc.end(), country) != dc.end();
    auto& random = engine::Random::shared();
    // One draw serves all the tests, so they exclude each other: 0.25 falls to the paid forecast,
    // and 0.6 or more joins none. An unlisted country in the third or fourth band joins nothing
    // either.
    const float r = random.value();
    if (r < 0.1f) {
        join("AutoGuideUser", random.range(0, 2));
    } else if (r < 0.2f) {
        join("MiniUnlockHomeUser", random.range(0, 3));
    } else if (r < 0.4f) {
        if (listed) join("PaidForecastUser", random.range(0, 4));
    } else if (r < 0.5f) {
        if (listed) join("WordPassUser", random.range(0, 2));
    } else if (r < 0.6f) {
        join("StorageTankUser", random.range(0, 2));
    }
}

void Strategy::GetProperty() {
    PaidForecast = prefs().getInt("PaidForecastUser");
    StorageTank = prefs().getInt("StorageTankUser") == 1;
}

std::string Strategy::GetISOCountryCode() {
    std::string code = ShareClass::GetISOCountryCode();
    return code.empty() ? "unknown" : code;
}

void Strategy::resetStatics() {
    // The stored groups stay, so `GetProperty` can load them again.
    iso.clear();
    PaidForecast = 0;
    StorageTank = false;
}

}  // namespace game
