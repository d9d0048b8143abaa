#pragma once
// What the level screens take from parts of the game built beside them in the same layer or below:
// sounds, localised texts, key sprites, the coin wallet, the strategy's prices and gates, and the
// ad, analytics and cloud-save services. The level code calls these few functions, so the sources
// behind them can change in one place.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game::level {

void playSound(std::string_view clip);
std::string localText(std::string_view key);
// The sprite name of a wheel letter (a single character).
std::string letterSprite(std::u32string_view letter);

// Small effects: the row shake of a word found again, and an icon that arcs to a world point in
// 0.5 s and removes itself.
void shake(engine::Node& node);
void arcMove(engine::Node& icon, engine::Vec2 worldTarget);

// The coin wallet: the balance, and a change that may fly coins from `from` after `delay` seconds.
int coins();
void addCoins(int amount);
void addCoins(int amount, engine::Node* from, float delay);

// The strategy.
int hintPrice();
int keyNumPrice();
int starWordCoin();
bool frogActive();
bool mulActive();
int letterHintCoins(int letters);
int ufoCoin();
// Sets the skip offer's price and wait for this level; false without a skip configuration.
bool setSkipPriceAndTime();
int skipTime();
int skipPrice();
int rateType();
bool isDailyChallenge(bool openDialog);
bool paidForecast23();

// Ads: the end-of-level interstitial step (ends in "NeedOpenFinishAfterInter"), the banner, and
// whether a rewarded video may be offered.
void guangao();
void setBannerViewState(bool show);
bool hasRewardVideo();
// Starts the rewarded video of the reward type already set on the ad manager; its end comes as
// "RewardVideoFinish" (granted) or "RewardVideoDismiss".
void showRewardVideo();
bool weeklySubscribed();

// Analytics and the cloud save.
void skipLevelStateReport(int state);
void levelPassedReports();
// The level-complete panel's mode report, once the crossword mode was opened in this language.
void passModeReport();
void synchronizeCloud();
void setNotificationWord(const std::u32string* word);

// The level-start openers of the services (rating prompt, offers).
bool doYouLikeOpen();
bool levelSpecialOpen();
bool normalTwentyOpen();
bool removeAdsOffer();

}  // namespace game::level
