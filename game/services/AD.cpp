#include "game/services/AD.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/runtime/MonoBeahaviorUtil.h"
#include "game/core/startup/GameMatch.h"
#include "game/core/startup/PreLoading.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/chelue.h"
#include "game/services/AdHandler.h"
#include "game/services/FlurryManager.h"
#include "game/services/StasticsReporter.h"

namespace game {
namespace {

using ConfigUtility::BannerPosition;

constexpr const char* kLastShowKey = "LastShowInterstitalTime";

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

bool adsRemoved() {
    return prefs().getInt("hsales") > 0;
}

void raiseLevelEnd() {
    EventManager::TriggerEvent("NeedOpenFinishAfterInter");
}

}  // namespace

std::string_view rewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Normal:
            return "Normal";
        case RewardType::Explain:
            return "Explain";
        case RewardType::Level:
            return "Level";
        case RewardType::Bonus:
            return "Bonus";
        case RewardType::Hint:
            return "Hint";
        case RewardType::DailyLevel:
            return "DailyLevel";
        case RewardType::DailySignIn:
            return "DailySignIn";
        case RewardType::MiniGame:
            return "MiniGame";
        case RewardType::FreeCoin:
            return "FreeCoin";
        case RewardType::Diamond:
            return "Diamond";
        case RewardType::RecordAward:
            return "RecordAward";
    }
    return "";
}

std::string_view fullTypeName(FullType type) {
    return type == FullType::Cover ? "Cover" : "Complete";
}

void AD::resetStatics() {
    ad.reset();
    RewardType = game::RewardType::Normal;
    fullType = game::FullType::Complete;
    isADcovering = false;
    isFirstFoucs = true;
}

void AD::awake() {
    // The callbacks' hand-over lives as long as the ad manager.
    if (!node().component<ConfigUtility::AdHandler>()) node().addBehaviour<ConfigUtility::AdHandler>();
}

void AD::init() {
    if (std::exchange(started_, true)) return;
    if (!ShareClass::IfNotAndroid()) {
        auto client = std::make_shared<ConfigUtility::ConfigUtilityClient>();
        configclient = client;
        engine::Ref<AD> self(this);
        client->initialize(*this, [self] {
            if (AD* a = self.get()) a->onClientReady();
        });
    }
    startSequence(bannerPositionTask());
}

engine::Task AD::bannerPositionTask() {
    for (;;) {
        co_await engine::wait(10);
        if (configclient) configclient->ForceUpdateBannerPosition(BannerPosition::Bottom);
    }
}

void AD::onClientReady() {
    if (!configclient) return;
    if (prefs().getInt("hsales") == 0) {
        Loadbanner();
        configclient->SetBannerVisibility(!(Strategy::PaidForecast23() && ShareClass::level <= 8));
        configclient->LoadInterstitial();
        subscribeInterstitial();
    }
    configclient->LoadRewardVideo();
    LoadRewardInter();
    subscribeRewardVideo();
}

void AD::subscribeInterstitial() {
    auto& listener = *configclient->interadListener;
    listener.OnClick.connect(*this, [](AD&) { StasticsReporter::FBADClickReport(1); });
    listener.OnShow.connect(*this,
                            [](AD& a, const ConfigUtility::AdLoadedEventArgs&) { a.interstitialShown(); });
    listener.OnDismiss.connect(*this, [](AD& a) { a.endLevelInterstitial("its screen was closed"); });
}

void AD::subscribeRewardVideo() {
    auto& listener = *configclient->rewardListener;
    listener.OnFinishWithReward.connect(*this, &AD::rewardEarned);
    listener.OnDismiss.connect(*this, [](AD&) { EventManager::TriggerEvent("RewardVideoDismiss"); });
    listener.OnClick.connect(*this, [](AD&) { StasticsReporter::FBADClickReport(0); });
    listener.OnSuccess.connect(*this, [](AD& a) {
        a.hascash = true;
        EventManager::TriggerEvent("RewardVideoSuccess");
    });
    listener.OnShow.connect(*this,
                            [](AD& a, const ConfigUtility::AdLoadedEventArgs&) { a.rewardVideoShown(); });
}

void AD::interstitialShown() {
    isADcovering = false;
    GameData::setCompleteAdDisplayCount(GameData::CompleteAdDisplayCount() + 1);
    setLastShowInterstitalTime(engine::io::localNow());
    FlurryManager::FirstShowed = true;
    StasticsReporter::FBADShowReport(1);
    FlurryManager::FullAdsShow();
    FlurryManager::FullAdsByLevel();
    const std::string_view kind = fullTypeName(fullType);
    FlurryManager::TestPaidForecastFullAds(kind);
    FlurryManager::TestAutoPromptFullAds(kind);
    FlurryManager::TestWordPassFullAds(kind);
    FlurryManager::TestStorageTankFullAds(kind);
    FlurryManager::TestFeatureUnlockFullAds(kind);
}

void AD::rewardVideoShown() {
    GameData::setCompleteAdDisplayCount(GameData::CompleteAdDisplayCount() + 1);
    StasticsReporter::FBADShowReport(0);
    FlurryManager::VideoAdsShow();
    FlurryManager::VideoAdsByLevel();
}

// ---- rewarded videos ----

bool AD::Hascash(bool span) {
    const AD* a = ad.get();
    if (a == nullptr) return false;
    if (span) return a->hascash;
    return prefs().getInt("jilibofangnum") < chelue::freenumb && a->hascash;
}

bool AD::isRewardLoaded() {
    const AD* a = ad.get();
    return a != nullptr && (a->hascash || a->rewardedInterstitialAd != nullptr);
}

void AD::ShowRewardAD() {
    AD* a = ad.get();
    if (a == nullptr) {
        engine::logWarning("a rewarded video was asked for with no ad manager");
        return;
    }
    EventManager::TriggerEvent("AdBtnClick");
    a->pauseType = 1;
    if (!a->hascash || !a->configclient) {
        a->ShowRewardedInterstitialAd();
        return;
    }
    a->hascash = false;
    a->rewardAskedFor_ = RewardType;
    engine::Ref<AD> self(a);
    a->startSequence(a->configclient->ShowRewardAdCo([self](bool started) {
        AD* x = self.get();
        if (started || x == nullptr) return;
        engine::logWarning("the rewarded video did not show; nothing is paid");
        x->rewardAskedFor_.reset();
    }));
}

void AD::rewardEarned() {
    // One video pays once, and only a video that was asked for.
    if (!rewardAskedFor_) {
        engine::logWarning("a reward came with no rewarded video waiting for one; nothing is paid");
        return;
    }
    rewardFinish = true;
}

void AD::dispatchReward() {
    if (!rewardFinish) return;
    rewardFinish = false;
    // The screen that asked for the video is paid, whatever another screen set meanwhile.
    if (rewardAskedFor_) RewardType = *rewardAskedFor_;
    rewardAskedFor_.reset();
    const game::RewardType type = RewardType;
    EventManager::TriggerEvent("RewardVideoFinish");
    FlurryManager::TestPaidForecastVideoAds(type);
    FlurryManager::TestAutoPromptVideoAds(type);
    FlurryManager::TestWordPassVideoAds(type);
    FlurryManager::TestStorageTankVideoAds(type);
    FlurryManager::TestFeatureUnlockVideoAds(type);
    if (Strategy::PaidForecast13()) paidForecastVideoMarks();
}

void AD::paidForecastVideoMarks() {
    auto mark = [](const char* reason) {
        prefs().setInt("PaidForecastType", 1);
        prefs().setString("PaidForecast1Res", reason);
    };
    if (++ShareClass::rewardAdOneGame >= 30) mark("OneGameVideo");
    const int total = prefs().getInt("RewardAdTotal") + 1;
    prefs().setInt("RewardAdTotal", total);
    if (total >= 80) mark("TotalVideo");
    auto& record = ShareClass::rewardRecord;
    if (record.size() >= 10) record.erase(record.begin());
    const auto now = engine::Clock::now();
    record.push_back(now);
    if (record.size() == 10 && now - record.front() < std::chrono::minutes(10)) mark("10minVideo");
}

void AD::update() {
    if (!started_) return;
    dispatchReward();
    if (levelEndPending_ && engine::Engine::current().applicationFocused()) {
        levelEndWaited_ += engine::Time::unscaledDeltaTime();
        if (levelEndWaited_ >= kLevelEndWaitSeconds) endLevelInterstitial("no end of it was seen");
    }
}

// ---- interstitials ----

std::string AD::formatUsDateTime(const engine::io::DateTime& t) {
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", t.date.month, t.date.day, t.date.year,
                  hour12, t.minute, t.second, t.hour < 12 ? "AM" : "PM");
    return text;
}

engine::io::DateTime AD::LastShowInterstitalTime() {
    if (prefs().hasKey(kLastShowKey)) {
        const std::string stored = prefs().getString(kLastShowKey);
        if (const auto t = engine::io::parseDateTime(stored)) return *t;
        engine::logWarning(std::string(kLastShowKey) + " \"" + stored + "\" is unreadable; taken as absent");
    }
    const engine::io::DateTime hourAgo = engine::io::addSeconds(engine::io::localNow(), -3600);
    setLastShowInterstitalTime(hourAgo);
    return hourAgo;
}

void AD::setLastShowInterstitalTime(const engine::io::DateTime& time) {
    prefs().setString(kLastShowKey, formatUsDateTime(time));
}

void AD::ShowInterstitial(std::function<void(bool)> callback) {
    AD* a = ad.get();
    if (a == nullptr || ShareClass::IfNotAndroid() || !a->configclient) return;
    a->startSequence(a->configclient->ShowInterstitialCo(0, std::move(callback)));
}

bool AD::interstitialDue() const {
    if (Strategy::PaidForecast23() && ShareClass::level <= 9) return false;
    if (ShareClass::IfNotAndroid() || !configclient) return false;
    if (prefs().getInt("hsales") != 0 || ShareClass::level < 4) return false;
    return engine::io::secondsBetween(LastShowInterstitalTime(), engine::io::localNow()) >=
           kInterstitialGapSeconds;
}

void AD::guangao() {
    AD* a = ad.get();
    if (a == nullptr || !a->interstitialDue()) {
        raiseLevelEnd();
        return;
    }
    a->showEndOfLevelInterstitial();
}

void AD::showEndOfLevelInterstitial() {
    pauseType = 2;
    GameData::setHaveShowInterstitial(true);
    startSequence(configclient->IsInterstitialLoadedCo(0, [](bool ready) {
        FlurryManager::FullAdsIsReady(ready);
        FlurryManager::FullAdsIsReadyAfterFirstShow(ready);
    }));
    fullType = FullType::Complete;
    levelEndPending_ = true;
    levelEndWaited_ = 0;
    engine::Ref<AD> self(this);
    ShowInterstitial([self](bool started) {
        if (AD* a = self.get(); a && !started) a->endLevelInterstitial("it did not show");
    });
}

void AD::endLevelInterstitial(std::string_view how) {
    if (!std::exchange(levelEndPending_, false)) return;
    engine::logInfo("end-of-level interstitial over: " + std::string(how));
    raiseLevelEnd();
}

void AD::onApplicationFocus(bool focused) {
    if (focused) returnedToForeground();
}

void AD::returnedToForeground() {
    // Whatever else holds, a level waiting for its interstitial to end goes on now.
    if (pauseType == 2 && levelEndPending_) {
        pauseType = 0;
        endLevelInterstitial("the app came back");
        return;
    }
    if (isADcovering || ShareClass::IfNotAndroid() || adsRemoved()) return;
    if (Strategy::PaidForecast23() && ShareClass::level < 9) return;
    if (pauseType != 0) {
        pauseType = 0;  // an own ad or app switch, or an interstitial whose end was seen already
        return;
    }
    if (std::exchange(isFirstFoucs, false) || !configclient) return;
    engine::Ref<AD> self(this);
    startSequence(configclient->IsInterstitialLoadedCo(1, [self](bool loaded) {
        if (AD* a = self.get(); a && loaded) a->startSequence(a->returnCover());
    }));
}

engine::Task AD::returnCover() {
    co_await engine::nextFrame();
    engine::Engine& engine = engine::Engine::current();
    engine::Ref<engine::Node> cover;
    if (engine::Node* canvas = engine.scenes().find("Canvas")) {
        const std::string name = PreLoading::instance().gettranForname(kCoverTemplate);
        if (!name.empty()) cover = engine::Ref<engine::Node>(engine.templates().instantiate(name, canvas));
        if (engine::Node* c = cover.get()) c->setName(kCoverTemplate);
    }
    isADcovering = true;
    co_await engine::waitRealtime(kCoverSeconds);
    if (engine::Node* c = cover.get()) c->destroy();
    if (pauseType != 0) {
        pauseType = 0;  // an own ad or app switch started meanwhile
    } else {
        pauseType = 1;
        fullType = FullType::Cover;
        engine::Ref<AD> self(this);
        ShowInterstitial([self](bool started) {
            if (AD* a = self.get(); a && !started) a->pauseType = 0;
        });
    }
    isADcovering = false;
}

// ---- banner ----

void AD::Loadbanner() {
    if (configclient && !ShareClass::IfNotAndroid() && prefs().getInt("hsales") == 0)
        configclient->ShowBanner(0, BannerPosition::Bottom);
}

void AD::SetBannerPM(bool show) {
    AD* a = ad.get();
    if (a == nullptr || !a->configclient || adsRemoved()) return;
    if (Strategy::PaidForecast23() && prefs().getInt("MaxLevelFinish") < 9) return;
    a->configclient->SetBannerVisibility(show);
}

void AD::SetBannerViewState(bool show) {
    if (AD* a = ad.get(); a && a->configclient) a->configclient->SetBannerVisibility(show);
}

float AD::GetSuggestBannerAdHeight() {
    AD* a = ad.get();
    if (a == nullptr || !a->configclient || !engine::Engine::hasCurrent()) return 0;
    const float screenHeight = engine::Engine::current().screenSize().y;
    if (screenHeight <= 0) return 0;
    const float canvasHeight = GameMatch::canvasSize.y > 0 ? GameMatch::canvasSize.y : 1920.f;
    return canvasHeight * static_cast<float>(a->configclient->getSuggestBannerAdHeight()) / screenHeight;
}

void AD::PingGoogle() {
    // An offline build (no game server) sends nothing out at all.
    if (engine::io::Settings::current().gameServerUrl.empty()) {
        FlurryManager::NetworkUseable(false);
        return;
    }
    constexpr const char* kWellKnownPage = "https://www.google.com/";
    startSequence(qvUtil::MonoBeahaviorUtil::DoServerRequest(
        kWellKnownPage,
        [](bool success, const engine::io::HttpRequest&) { FlurryManager::NetworkUseable(success); }, 30));
}

void AD::onDestroy() {
    // A cover cut short must not leave the back key and the wheel dead.
    isADcovering = false;
    if (configclient) configclient->CleanUp();
}

}  // namespace game
