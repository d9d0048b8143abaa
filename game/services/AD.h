#pragma once
// The ad manager, kept across scenes and reached through `AD::ad`. It starts the ad client of the
// maker's library, shows the bottom banner, paces the end-of-level interstitial (`guangao`), shows an
// interstitial behind a short cover when the player comes back to the app from elsewhere, offers
// rewarded videos and turns an earned reward into "RewardVideoFinish" on the frame thread, and drives
// Google's rewarded interstitial (the fallback rewarded ad) and app-open ad. Everything here runs on
// the frame thread; the services' callbacks reach it through `ConfigUtility::AdHandler`.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/io/Dates.h"
#include "game/services/ConfigUtilityClient.h"
#include "platform/GoogleAds.h"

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

// Kind of the interstitial being shown: at the end of a level or mini game, or on a return to the app.
enum class FullType { Complete = 0, Cover = 1 };
std::string_view fullTypeName(FullType type);

class AD final : public engine::Behaviour {
  public:
    static constexpr double kInterstitialGapSeconds = 30;
    static constexpr double kCoverSeconds = 2;
    // The end-of-level interstitial gives way when, for this long in the foreground, nothing showed
    // that it ended (its screen never took the app away, or its end went unheard).
    static constexpr double kLevelEndWaitSeconds = 8;
    static constexpr const char* kCoverTemplate = "ADcover";

    static inline engine::Ref<AD> ad;
    static inline game::RewardType RewardType = game::RewardType::Normal;
    static inline game::FullType fullType = game::FullType::Complete;
    // The return cover is up: the back key and the letter wheel ignore input.
    static inline bool isADcovering = false;
    static inline bool isFirstFoucs = true;

    // What the coming leave-and-return of the app means: 0 nothing announced (the player left),
    // 1 an own ad or own app switch, 2 the end-of-level interstitial.
    int pauseType = 0;
    // The plug-in rewarded video is loaded and not used yet.
    bool hascash = false;
    // A reward was earned and not dispatched yet.
    bool rewardFinish = false;
    std::shared_ptr<ConfigUtility::IConfigUtilityClient> configclient;
    std::shared_ptr<platform::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<platform::AppOpenAd> openAd;
    bool isShowingAd = false;

    // Starts the ad client (on the phone) and the reward poll and banner tasks; once.
    void init();
    bool started() const { return started_; }

    // The end-of-level interstitial when one is due; always ends in one "NeedOpenFinishAfterInter".
    static void guangao();
    // The plug-in interstitial; the callback gets whether showing started (off the phone, nothing).
    static void ShowInterstitial(std::function<void(bool)> callback);
    // Whether a rewarded video may be offered now: loaded, and with `span` false also within the
    // day's allowance.
    static bool Hascash(bool span);
    // The plug-in video loaded or a rewarded interstitial held.
    static bool isRewardLoaded();
    // Shows the rewarded video, else the rewarded interstitial; the grant comes as
    // "RewardVideoFinish".
    static void ShowRewardAD();

    void LoadRewardInter();
    void ShowRewardedInterstitialAd();
    void LoadOpenAd();
    void ShowOpenAd();

    void Loadbanner();
    // Under the ad policy: nothing with ads removed, or for paid-forecast groups 2 and 3 before 9
    // finished levels.
    static void SetBannerPM(bool show);
    static void SetBannerViewState(bool show);
    // The banner's height in canvas units (0 without an ad client).
    static float GetSuggestBannerAdHeight();
    void PingGoogle();

    // The local time of the last interstitial shown. Absent (or unreadable) it is written as one
    // hour ago, so the first interstitial is never held back.
    static engine::io::DateTime LastShowInterstitalTime();
    static void setLastShowInterstitalTime(const engine::io::DateTime& time);
    // The general date-time pattern of US English ("3/7/2024 4:05:09 PM").
    static std::string formatUsDateTime(const engine::io::DateTime& time);

    // Back to the program-start state (a fresh run in tests).
    static void resetStatics();

  protected:
    void awake() override;
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

  private:
    void onClientReady();
    void subscribeInterstitial();
    void subscribeRewardVideo();
    void interstitialShown();
    void rewardVideoShown();
    void rewardEarned();
    void dispatchReward();
    void paidForecastVideoMarks();
    bool interstitialDue() const;
    void showEndOfLevelInterstitial();
    // Raises "NeedOpenFinishAfterInter" for the end-of-level interstitial under way, once.
    void endLevelInterstitial(std::string_view how);
    void returnedToForeground();
    engine::Task returnCover();
    engine::Task bannerPositionTask();

    bool started_ = false;
    // A rewarded ad was asked to show for this screen and has not paid yet.
    std::optional<game::RewardType> rewardAskedFor_;
    bool levelEndPending_ = false;
    double levelEndWaited_ = 0;
};
WORDGAME_RESET_STATICS(AD);

}  // namespace game
