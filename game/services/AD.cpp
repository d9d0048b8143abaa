#include "game/services/AD.h"

#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/runtime/MonoBeahaviorUtil.h"
#include "game/services/FlurryManager.h"

namespace game {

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

void AD::init() {
    started_ = true;
}

void AD::guangao() {
    EventManager::TriggerEvent("NeedOpenFinishAfterInter");
}

void AD::SetBannerViewState(bool /*show*/) {}

bool AD::Hascash(bool /*rewardInterstitialToo*/) {
    return false;
}

void AD::LoadOpenAd() {
    engine::logInfo("app-open ad: no ad client in this build");
}

void AD::ShowOpenAd() {
    engine::logInfo("No splash ad cached");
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

float AD::GetSuggestBannerAdHeight() {
    return 0;
}

void AD::resetStatics() {
    ad.reset();
    RewardType = game::RewardType::Normal;
    isADcovering = false;
}

}  // namespace game
