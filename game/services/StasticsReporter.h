#pragma once
// The reports that go to the event agent alone (mode choice, skip-level test, mini-game taps,
// cross-promotion, word-list taps), the Facebook app events of ad impressions and clicks, and three
// once-a-day counters kept in the preferences. A report never fails towards its caller.
#include <optional>
#include <string>

#include "engine/core/StaticState.h"
#include "game/services/FlurryManager.h"

namespace game {

class StasticsReporter {
  public:
    using Parameters = FlurryManager::Parameters;

    // The Facebook SDK's own names of its ad-impression and ad-click events and ad-type parameter,
    // read by `Init`; none before.
    static inline std::optional<std::string> EVENT_NAME_AD_IMPRESSION;
    static inline std::optional<std::string> EVENT_NAME_AD_CLICK;
    static inline std::optional<std::string> EVENT_PARAM_AD_TYPE;

    // At each strategy set-up, right after the ad manager starts.
    static void Init();

    static Parameters GetDictionary(std::string key, std::string value);
    static Parameters GetDictionary(std::string key, int value);
    // An event without parameters, to the agent.
    static void EventReport(const std::string& str);

    // A cross-promotion icon: 0 to 3 by promoted app.
    static void AdsClick(int type);
    // The home screen's play buttons (0 connect, 1 crossword) and the level-complete panel's mode.
    static void ModeChoiceReport(int type);
    static void PassModeReport(int type);
    // The free-coin incentive panel: 0 claim, 1 claim and watch.
    static void IncentiveRewardClaimOrWatchReport(int type);
    // The level's skip button: 0 shown, 1 tapped, 2 skip bought.
    static void SkipLevelStateReport(int type);
    // A game chosen in the mini-game menu: the test's report, then the one of every player.
    static void MiniGameClickReport(int index);
    static void MiniGameClickReportAll(int index);
    // A promoted app tapped (type 2) and the panels shown before that tap.
    static void ZedodoPushManagerReport(int type);
    static void CrossPromoteClickedWhenXShow();
    // A promoted app's cell: 0 filled, 1 tapped, 2 found installed.
    static void PushStateReport(int type, const std::string& packageName);

    // Facebook app events of a rewarded video (0) or an interstitial (1).
    static void FBADShowReport(int type);
    static void FBADClickReport(int type);

    // The day roll-over's counters, in this order, and the 7-day box's active days.
    static void reportCoindaystay();
    static void reportDicisUse();
    static void reportDailyActiveDays();
    // A line of the test-mode event log; nothing outside test mode.
    static void DesignEvent(const std::string& str);

    static void resetStatics();
};
WORDGAME_RESET_STATICS(StasticsReporter);

}  // namespace game
