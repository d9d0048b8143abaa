/*
 * Sends named analytics events, bare or with string parameters, through LogEvent, which fans each
 * one out to Flurry, Firebase and the test event log. Most other methods build one event from play
 * state, preferences or the caller's answer and hand it to LogEvent. Firebase gets nothing until
 * StartFirebaseCheck has run and OnFirebaseChecked has set the shared flag; events before that are
 * not queued. The first-purchase reports also need `log`. The milestone check compares two
 * GameData counters with a table, zeroes them and passes a met milestone on to Adjust.
 */
#include "game/services/FlurryManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/chelue.h"
#include "platform/Device.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

std::string yesNo(bool yes) {
    return yes ? "yes" : "no";
}

// A count as the first-purchase reports send it: in decimal up to `limit`, "other" above.
std::string countOrOther(int value, int limit) {
    // The limit itself is still sent as a number: with 200, a value of 200 gives "200" and 201
    // gives "other".
    return value > limit ? "other" : std::to_string(value);
}

// Level index, report key and the counts since the last milestone that must be exceeded.
struct Milestone {
    // Zero-based, so index 14 belongs to milestone 15. ADjustLevelCompleteReport looks rows up by
    // `milestone`, AdjustReport by this index.
    int levelIndex;
    const char* key;
    int adsAbove;
    int levelsAbove;
    int milestone;
};

// Both thresholds are strict: the first row needs at least 2 ads and 10 levels. Each index occurs
// once, so a lookup matches one row at most.
constexpr std::array<Milestone, 7> kMilestones = {{
    {14, "levelcomplete15", 1, 9, 15},
    {29, "levelcomplete30", 1, 9, 30},
    {59, "levelcomplete60", 4, 19, 60},
    {149, "levelcomplete150", 9, 49, 150},
    {249, "levelcomplete250", 9, 59, 250},
    {499, "levelcomplete500", 29, 149, 500},
    {749, "levelcomplete750", 29, 149, 750},
}};

// The key of the ad reports by level: one group per 95 levels.
std::string levelGroupKey() {
    // Integer division: levels 0 to 94 give "group0", 95 gives "group1" and 200 gives "group2".
    return "group" + std::to_string(ShareClass::level / 95);
}

}  // namespace

void FlurryManager::LogEvent(const std::string& eventId) {
    platform::Analytics::flurry().logEvent(eventId, {});
    FirebaseLog(eventId);
    testEvent::Gaevent(eventId);
}

// The test log and Firebase are served inside the loop, so an empty map reaches Flurry alone. A
// pair state/on of NetworkConnect is logged as "NetworkConnect:state:on".
void FlurryManager::LogEvent(const std::string& eventId, const Parameters& parameters) {
    platform::Analytics::flurry().logEvent(eventId, parameters);
    for (const auto& [key, value] : parameters) {
        testEvent::Gaevent(eventId + ":" + key + ":" + value);
        FirebaseLog(eventId, key, value);
    }
}

FlurryManager::Parameters FlurryManager::GetDictionary(std::string key, std::string value) {
    return {{std::move(key), std::move(value)}};
}

// Turns the number into decimal text and uses the string overload, since parameters travel as
// strings.
FlurryManager::Parameters FlurryManager::GetDictionary(std::string key, int value) {
    return GetDictionary(std::move(key), std::to_string(value));
}

// Drops the event silently while the flag is unset, so callers need no check of their own.
void FlurryManager::FirebaseLog(const std::string& name) {
    if (FirebaseInited.load()) platform::Analytics::firebase().logEvent(name);
}

void FlurryManager::FirebaseLog(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    if (FirebaseInited.load()) platform::Analytics::firebase().logEvent(name, parameterName, parameterValue);
}

// The platform test comes first, so the device is not queried where it fails.
bool FlurryManager::IsInternetAvailable() {
    if (ShareClass::IfNotAndroid()) return false;
    return platform::Device::current().isNetworkConnected();
}

void FlurryManager::StartFirebaseCheck() {
    // Returns without an answer; Firebase events stay dropped until the callback stores the flag.
    platform::Analytics::firebase().checkAndFixDependencies(&FlurryManager::OnFirebaseChecked);
}

void FlurryManager::OnFirebaseChecked(platform::DependencyStatus status) {
    // Runs on the check's worker thread: it only sets the flag or logs (the log is thread-safe).
    if (status == platform::DependencyStatus::Available) {
        FirebaseInited.store(true);
        return;
    }
    engine::logError("Could not resolve all Firebase dependencies: " +
                     std::string(platform::dependencyStatusName(status)));
}

void FlurryManager::FullAdsShow() {
    LogEvent("FullAdsShow");
}

// Sends the exact level under its group's key: level 200 goes out as "group2" with the value
// "200".
void FlurryManager::FullAdsByLevel() {
    LogEvent("FullAdsByLevel", GetDictionary(levelGroupKey(), ShareClass::level));
}

void FlurryManager::VideoAdsShow() {
    LogEvent("VideoAdsShow");
}

void FlurryManager::VideoAdsByLevel() {
    LogEvent("VideoAdsByLevel", GetDictionary(levelGroupKey(), ShareClass::level));
}

void FlurryManager::FullAdsIsReady(bool ready) {
    LogEvent("FullAdsIsReady", GetDictionary("state", yesNo(ready)));
}

// Silent until FirstShowed is set elsewhere; this report reads the flag and does not set it.
void FlurryManager::FullAdsIsReadyAfterFirstShow(bool ready) {
    if (FirstShowed) LogEvent("FullAdsIsReadyAfterFirstShow", GetDictionary("state", yesNo(ready)));
}

// Asks for the connection itself at the time of the report, whereas NetworkUseable sends the
// answer its caller already has.
void FlurryManager::NetworkConnect() {
    LogEvent("NetworkConnect", GetDictionary("state", onOff(IsInternetAvailable())));
}

void FlurryManager::NetworkUseable(bool usable) {
    LogEvent("NetworkUseable", GetDictionary("state", onOff(usable)));
}

// The preference is read only when `log` is on. RewardAdTotal serves as the name of the stored
// counter, not as the count.
void FlurryManager::FirstPurchaseVideoTimes() {
    if (log)
        LogEvent("FirstPurchaseVideoTimes",
                 GetDictionary("type_3.9", countOrOther(prefs().getInt(ShareClass::RewardAdTotal), 200)));
}

void FlurryManager::FirstPurchasePassiveStore() {
    if (log)
        LogEvent("FirstPurchasePassiveStore",
                 GetDictionary("type_3.9", countOrOther(prefs().getInt(ShareClass::JumpTotal), 200)));
}

void FlurryManager::FirstPurchaseTotalStore() {
    if (log)
        LogEvent("FirstPurchaseTotalStore",
                 GetDictionary("type_3.9", countOrOther(prefs().getInt("ShopCount"), 200)));
}

// The cut-off is 100 here, not the 200 of the other first-purchase reports: day 101 is sent as
// "other".
void FlurryManager::FirstPurchaseInstallDays() {
    if (log)
        LogEvent("FirstPurchaseInstallDays", GetDictionary("type_3.9", countOrOther(chelue::dayanz(), 100)));
}

void FlurryManager::FirstPurchaseSessionTimes() {
    if (log)
        LogEvent("FirstPurchaseSessionTimes",
                 GetDictionary("type_3.9", countOrOther(prefs().getInt("launch"), 200)));
}

// At level index 29 with 3 ads and 15 levels counted, both limits (1 and 9) are exceeded, so "yes"
// goes out and milestone 30 is reported. With 1 ad instead, "no" and "adsnotenough" are sent.
void FlurryManager::AdjustReport() {
    // Leaves before the counters are touched, so they keep their values.
    if (prefs().getInt("hsales") > 0) return;
    // Both counts are copied first because the counters are zeroed before the comparison.
    const int ads = GameData::CompleteAdDisplayCount();
    const int levels = GameData::CompleteLevelCount();
    const Milestone* row = nullptr;
    for (const Milestone& m : kMilestones)
        if (m.levelIndex == ShareClass::level) row = &m;
    if (row == nullptr) return;
    // Zeroed at every milestone level, met or not, so the next row counts from here. On other
    // levels the return above lets them run on.
    GameData::setCompleteAdDisplayCount(0);
    GameData::setCompleteLevelCount(0);
    const bool adsEnough = ads > row->adsAbove;
    const bool levelsEnough = levels > row->levelsAbove;
    if (adsEnough && levelsEnough) {
        LogEvent("AdjustStatus", GetDictionary(row->key, "yes"));
        ADjustLevelCompleteReport(row->milestone);
        return;
    }
    LogEvent("AdjustStatus", GetDictionary(row->key, "no"));
    // Success has already returned, so at least one limit failed here and the last branch can only
    // mean too few levels.
    const char* reason = !adsEnough && !levelsEnough ? "bothnotenough"
                         : !adsEnough                ? "adsnotenough"
                                                     : "levelsnotenough";
    LogEvent("MaybeCheat", GetDictionary(row->key, reason));
}

// Repeats the table check because the method is public: a level such as 45 is ignored without a
// log line. For 30 the preference key is "ADjust_Level_Complete_30", whose mere presence blocks
// another send.
void FlurryManager::ADjustLevelCompleteReport(int level) {
    const bool known = std::any_of(kMilestones.begin(), kMilestones.end(),
                                   [level](const Milestone& m) { return m.milestone == level; });
    if (!known) return;
    const std::string key = "ADjust_Level_Complete_" + std::to_string(level);
    if (prefs().hasKey(key)) return;
    const auto& tokens = engine::io::Settings::current().analytics.milestoneTokens;
    const auto token = tokens.find(std::to_string(level));
    if (token == tokens.end() || token->second.empty()) {
        // Without its token the milestone stays due, so a configured build still sends it later.
        engine::logWarning("no attribution token for level milestone " + std::to_string(level) +
                           " in the settings; not sent");
        return;
    }
    // Marked before sending, and only once a token is known, so a repeated call stops at hasKey
    // above.
    prefs().setInt(key, 1);
    platform::Analytics::adjust().trackEvent(token->second);
    engine::logInfo(key);
}

// Restores the declared starting values. Firebase events are dropped again until a new check
// succeeds; stored milestone marks stay in the preferences.
void FlurryManager::resetStatics() {
    log = false;
    FirstShowed = false;
    FirebaseInited.store(false);
}

}  // namespace game
