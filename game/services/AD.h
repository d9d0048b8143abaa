#pragma once
// The ad manager, kept across scenes. Only what the strategy set-up, start-up and the level screens
// call so far; no ad is ever due, shown or loaded yet.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace game {

// Which screen asked for a rewarded video; a screen grants only for its own type.
enum class RewardType {
    Normal = 0,
    Explain = 1,
    Level = 2,
    Bonus = 3,
    Hint = 4,
    DailyLevel = 5,
    DailySignIn = 6,
    MiniGame = 7,
    FreeCoin = 8,
    Diamond = 9,
    RecordAward = 10,
};
// The type's name as reports carry it ("Normal", "Level", "Hint", ...).
std::string_view rewardTypeName(RewardType type);

class AD final : public engine::Behaviour {
  public:
    static inline engine::Ref<AD> ad;
    static inline game::RewardType RewardType = game::RewardType::Normal;
    // The return cover is up (the screen under it takes no back key).
    static inline bool isADcovering = false;
    static void resetStatics();
    // What the coming return to the app was caused by (a purchase, a link, a video...).
    int pauseType = 0;

    // Starts the ad client and its repeating tasks, once a configuration is applied.
    void init();
    bool started() const { return started_; }

    // The end-of-level interstitial step: no interstitial is due, so "NeedOpenFinishAfterInter"
    // follows at once.
    static void guangao();
    // Shows or hides the banner without the purchase and group checks (there is no banner yet).
    static void SetBannerViewState(bool show);
    // Whether a rewarded video may be offered now.
    static bool Hascash(bool rewardInterstitialToo);

    // The app-open ad of start-up. This build has no ad client, so no ad loads ("OpenAdLoaded" is
    // never raised) and showing finds none.
    void LoadOpenAd();
    void ShowOpenAd();
    bool isShowingAd = false;
    // Start-up's connectivity probe; its outcome goes to analytics as "NetworkUseable".
    void PingGoogle();
    // Banner height in canvas units: none without an ad client.
    static float GetSuggestBannerAdHeight();

  private:
    bool started_ = false;
};
WORDGAME_RESET_STATICS(AD);

}  // namespace game
