#pragma once
// Calls the strategy makes into parts of the game above it (the ad manager, analytics, local
// notifications, the weekly card, the daily challenge). Each part fills its slot at start-up; an
// empty slot does what a run without that part would: nothing, no word, no subscription.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace game {

struct StrategyLinks {
    // `AD.init` on `AD.ad`, once the configuration is applied.
    std::function<void()> startAds;
    // `StasticsReporter.Init`, right after the ad manager.
    std::function<void()> startAnalytics;
    // `StasticsReporter.reportCoindaystay` and `StasticsReporter.reportDicisUse` at the day's reset.
    std::function<void()> reportCoinDayStay;
    std::function<void()> reportDefinitionsUse;
    // The `FlurryManager` report of a drawn first-install test, by the test's preference key:
    // "AutoGuideUser" TestAutoPromptPlayer, "MiniUnlockHomeUser" TestFeatureUnlockPlayer,
    // "PaidForecastUser" TestPaidForecastPlayer, "WordPassUser" TestWordPassPlayer,
    // "StorageTankUser" TestStorageTankPlayer.
    std::function<void(std::string_view key)> reportTestGroup;
    // `WeeklyManager.subscribed`.
    std::function<bool()> weeklyCardSubscribed;
    // `DailyOpen.Open`: the daily challenge's introduction.
    std::function<void()> openDailyIntroduction;
    // `tuisong.notice(id, delay, text)` and `tuisong.tui_word`.
    std::function<void(int id, long long delaySeconds, const std::string& text)> scheduleNotice;
    std::function<std::optional<std::string>()> noticeWord;

    static StrategyLinks& get();
    // Empties every slot.
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;
};
WORDGAME_RESET_STATICS(StrategyLinks);

}  // namespace game
