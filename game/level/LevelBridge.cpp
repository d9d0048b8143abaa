#include "game/level/LevelBridge.h"

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "game/core/dialogs/Dialog.h"
#include "game/core/language/LanguageService.h"
#include "game/core/media/MySprite.h"
#include "game/core/media/PlaySound.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/state/scjinbi.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/StrategyLinks.h"
#include "game/core/widgets/ArcMove.h"
#include "game/core/widgets/QuavelAction.h"
#include "game/services/AD.h"
#include "game/services/FlurryManager.h"
#include "game/services/Myfb.h"
#include "game/services/PurchaseDialogs.h"
#include "game/services/RatePrompts.h"
#include "game/services/SpecialOffers.h"
#include "game/services/StasticsReporter.h"
#include "game/services/tuisong.h"

namespace game::level {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// Without a strategy object (a level opened without start-up) the prices of the shipped default.
constexpr int kDefaultHintPrice = 100;
constexpr int kDefaultKeyNumPrice = 100;
constexpr int kDefaultStarCoin = 2;

}  // namespace

void playSound(std::string_view clip) {
    if (PlaySound::Psound) {
        PlaySound::Play(clip);
        return;
    }
    engine::Audio::current().playOneShot(std::string(clip));
}

std::string localText(std::string_view key) {
    return LanguageService::Instance().GetStringByKey(key);
}

std::string letterSprite(std::u32string_view letter) {
    const std::string name = engine::io::utf32ToUtf8(letter);
    if (name.empty()) return name;
    std::string sprite = MySprite::ScenSpritedir.empty() ? std::string() : MySprite::GetScenSprite(name);
    return sprite.empty() ? name : sprite;
}

void shake(engine::Node& node) {
    QuavelAction::shake(node);
}

void arcMove(engine::Node& icon, engine::Vec2 worldTarget) {
    icon.addBehaviour<ArcMove>().end = worldTarget;
}

int coins() {
    if (scjinbi* wallet = scjinbi::single.get()) return wallet->coin();
    return prefs().getInt("Totalcoin");
}

void addCoins(int amount) {
    scjinbi::bucAddcoin(amount);
}

void addCoins(int amount, engine::Node* from, float delay) {
    if (scjinbi* wallet = scjinbi::single.get(); wallet && from)
        wallet->addcoin(amount, from, delay);
    else
        scjinbi::bucAddcoin(amount);
}

int hintPrice() {
    return NewCelue::single ? NewCelue::single->GethintPrice() : kDefaultHintPrice;
}

int keyNumPrice() {
    return NewCelue::single ? NewCelue::single->GetKeyNumPrice() : kDefaultKeyNumPrice;
}

int starWordCoin() {
    return NewCelue::single ? NewCelue::single->getSpewCoin() : kDefaultStarCoin;
}

bool frogActive() {
    return NewCelue::single && NewCelue::single->FrogActive();
}

bool mulActive() {
    return NewCelue::single && NewCelue::single->MulActive();
}

int letterHintCoins(int letters) {
    return NewCelue::single ? NewCelue::single->GetLetterHintsCoins(letters) : 0;
}

int ufoCoin() {
    return NewCelue::single ? NewCelue::single->UfoCoin() : 0;
}

bool setSkipPriceAndTime() {
    return NewCelue::single && NewCelue::single->SetSkipPriceAndTime();
}

int skipTime() {
    return NewCelue::single ? NewCelue::single->GetSkipTime() : 0;
}

int skipPrice() {
    return NewCelue::single ? NewCelue::single->GetSkipPrice() : 0;
}

int rateType() {
    return NewCelue::single ? NewCelue::single->getRtype() : -1;
}

bool isDailyChallenge(bool openDialog) {
    return NewCelue::single && NewCelue::IsDailychallenge(openDialog);
}

bool paidForecast23() {
    return Strategy::PaidForecast23();
}

void guangao() {
    AD::guangao();
}

void setBannerViewState(bool show) {
    AD::SetBannerViewState(show);
}

bool hasRewardVideo() {
    return AD::Hascash(false);
}

void showRewardVideo() {
    AD::ShowRewardAD();
}

bool weeklySubscribed() {
    const auto& slot = StrategyLinks::get().weeklyCardSubscribed;
    return slot && slot();
}

void skipLevelStateReport(int state) {
    StasticsReporter::SkipLevelStateReport(state);
}

void levelPassedReports() {
    FlurryManager::AdjustReport();
    FlurryManager::TestPaidForecastLevelPassed();
    FlurryManager::TestAutoPromptLevelPassed();
    FlurryManager::TestWordPassLevelPassed();
    FlurryManager::TestStorageTankLevelPassed();
    FlurryManager::TestFeatureUnlockLevelPassed();
}

void passModeReport() {
    if (prefs().hasKey(ShareClass::HASOPENCROSS()))
        StasticsReporter::PassModeReport(ShareClass::isCrossGame ? 1 : 0);
}

void synchronizeCloud() {
    Myfb::SynchronizeData("update");
}

void setNotificationWord(const std::u32string* word) {
    if (word)
        tuisong::tui_word = engine::io::utf32ToUtf8(*word);
    else
        tuisong::tui_word.reset();
}

bool doYouLikeOpen() {
    return DoYouLike::Open();
}

bool levelSpecialOpen() {
    return LevelSpecial::Open();
}

bool normalTwentyOpen() {
    return NormalTwenty::Open();
}

bool removeAdsOffer() {
    return RemoveAds::isAds();
}

}  // namespace game::level
