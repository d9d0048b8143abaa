// The reports of the five first-install test groups. Each family stores its drawn value under its
// own key; every report of a family needs the detailed logging and that key, and carries the
// group's name, alone under the family's type key or followed by its suffix as a key.
#include <string>

#include "engine/io/Preferences.h"
#include "game/core/state/ShareClass.h"
#include "game/services/FlurryManager.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// One row describes a test family completely, so the helpers below serve all five and the public
// methods merely pick a row. The views point at string literals, which outlive every use.
struct Family {
    std::string_view event;    // the events' common start: "TestWordPass"
    std::string_view key;      // the drawn value's preference key
    std::string_view typeKey;  // "T"
    std::string_view suffix;   // after the group name in "G-key"
    // Turns the stored number into the group name that the reports carry.
    std::string (*group)(int value);
};

// A value outside 0 to 3 gives an empty name, which leaves the key built by groupKey as the bare
// suffix "_v3.9".
std::string paidForecastGroup(int value) {
    switch (value) {
        case 0:
            return "Normal";
        case 1:
            return "Forecast";
        case 2:
            return "WeekCard";
        case 3:
            return "ForecastWeekCard";
        default:
            return "";
    }
}

std::string featureUnlockGroup(int value) {
    switch (value) {
        case 0:
            return "normal";
        case 1:
            return "button";
        case 2:
            return "modeButton";
        default:
            return "";
    }
}

// Two-way test: every value except 1 counts as "normal", so unlike the switches above it has no
// empty result.
std::string autoPromptGroup(int value) {
    return value == 1 ? "prompt" : "normal";
}

std::string wordPassGroup(int value) {
    return value == 1 ? "wordPass" : "normal";
}

std::string storageTankGroup(int value) {
    return value == 1 ? "storageTank" : "normal";
}

// This row alone has a "v" in its type key and suffix; the other four use "type_3.9" and "_3.9".
constexpr Family kPaidForecast{"TestPaidForecast", "PaidForecastUser", "type_v3.9", "_v3.9",
                               paidForecastGroup};
// Event name and preference key need not resemble each other: here "TestAutoPrompt" goes with
// "AutoGuideUser". Changing a key would cut the family off from values already stored.
constexpr Family kAutoPrompt{"TestAutoPrompt", "AutoGuideUser", "type_3.9", "_3.9", autoPromptGroup};
constexpr Family kWordPass{"TestWordPass", "WordPassUser", "type_3.9", "_3.9", wordPassGroup};
constexpr Family kStorageTank{"TestStorageTank", "StorageTankUser", "type_3.9", "_3.9", storageTankGroup};
constexpr Family kFeatureUnlock{"TestFeatureUnlock", "MiniUnlockHomeUser", "type_3.9", "_3.9",
                                featureUnlockGroup};

// The paid forecast reports its passed levels up to this index only.
constexpr int kPaidForecastLastReportedLevel = 300;

// Reads the preference on each call, so a value stored later shows in the next report.
std::string group(const Family& f) {
    return f.group(prefs().getInt(f.key));
}

// A paid-forecast value of 2 gives "WeekCard_v3.9"; a word-pass value of 1 gives "wordPass_3.9".
std::string groupKey(const Family& f) {
    return group(f) + std::string(f.suffix);
}

// Tests that the key exists rather than its value, because 0 is a valid draw and stands for the
// normal group.
bool due(const Family& f) {
    return FlurryManager::log && prefs().hasKey(f.key);
}

// Joins the event name, as in "TestWordPass" + "Player", and checks nothing: callers must have
// passed due() or paidForecastMarked() first.
void send(const Family& f, std::string_view kind, FlurryManager::Parameters parameters) {
    FlurryManager::LogEvent(std::string(f.event) + std::string(kind), parameters);
}

// Sends the group name as the value, under the type key.
void player(const Family& f) {
    if (due(f)) send(f, "Player", {{std::string(f.typeKey), group(f)}});
}

// Here the group is part of the key and the level is the value: "prompt_3.9" with "12" at level
// index 12.
void levelPassed(const Family& f) {
    if (due(f)) send(f, "LevelPassed", {{groupKey(f), std::to_string(ShareClass::level)}});
}

// Two pairs in one event, for example type_3.9/wordPass and wordPass_3.9/Cover. LogEvent therefore
// makes one Flurry event of it but two log lines and up to two Firebase events. The two keys
// differ even when the group name is empty.
void withKind(const Family& f, std::string_view event, std::string_view kind) {
    if (due(f)) send(f, event, {{std::string(f.typeKey), group(f)}, {groupKey(f), std::string(kind)}});
}

// The paid forecast's error reports follow its marking of the player, not its key.
bool paidForecastMarked() {
    // "PaidForecastType" is a separate preference from the family's "PaidForecastUser", so these
    // reports can go out where due() would refuse; the `log` switch still applies.
    return FlurryManager::log && prefs().getInt("PaidForecastType") == 1;
}

}  // namespace

// Skips due(), so callers get the group name even while detailed logging is off.
std::string FlurryManager::GetPaidForecastType() {
    return group(kPaidForecast);
}

std::string FlurryManager::GetUnlockPlayerType() {
    return group(kFeatureUnlock);
}

void FlurryManager::TestPaidForecastPlayer() {
    player(kPaidForecast);
}
void FlurryManager::TestPaidForecastLevelPassed() {
    // The bound is inclusive: index 300 is still reported and 301 is not. The other families have
    // no such limit.
    if (ShareClass::level <= kPaidForecastLastReportedLevel) levelPassed(kPaidForecast);
}
void FlurryManager::TestPaidForecastFullAds(std::string_view fullType) {
    withKind(kPaidForecast, "FullAds", fullType);
}
void FlurryManager::TestPaidForecastVideoAds(RewardType type) {
    // The reward type travels by name, as the second pair's value.
    withKind(kPaidForecast, "VideoAds", rewardTypeName(type));
}
void FlurryManager::TestPaidForecastPurchase(std::string_view kind) {
    withKind(kPaidForecast, "Purchase", kind);
}
void FlurryManager::TestPaidForecastError() {
    if (paidForecastMarked())
        send(kPaidForecast, "Error", {{std::string(kPaidForecast.typeKey), group(kPaidForecast)}});
}
// Sends the stored "PaidForecast1Res" text as it is at the time of the report, under the group
// key.
void FlurryManager::TestPaidForecastErrorParameter() {
    if (paidForecastMarked())
        send(kPaidForecast, "ErrorParameter",
             {{groupKey(kPaidForecast), prefs().getString("PaidForecast1Res")}});
}
// Carries the kind under the group key alone, without the type pair that the purchase report adds.
void FlurryManager::TestPaidForecastErrorPaidCategory(std::string_view kind) {
    if (paidForecastMarked())
        send(kPaidForecast, "ErrorPaidCategory", {{groupKey(kPaidForecast), std::string(kind)}});
}

// This family and the feature-unlock one have no purchase report; the other three do.
void FlurryManager::TestAutoPromptPlayer() {
    player(kAutoPrompt);
}
void FlurryManager::TestAutoPromptLevelPassed() {
    levelPassed(kAutoPrompt);
}
void FlurryManager::TestAutoPromptFullAds(std::string_view fullType) {
    withKind(kAutoPrompt, "FullAds", fullType);
}
void FlurryManager::TestAutoPromptVideoAds(RewardType type) {
    withKind(kAutoPrompt, "VideoAds", rewardTypeName(type));
}

void FlurryManager::TestWordPassPlayer() {
    player(kWordPass);
}
void FlurryManager::TestWordPassLevelPassed() {
    levelPassed(kWordPass);
}
void FlurryManager::TestWordPassFullAds(std::string_view fullType) {
    withKind(kWordPass, "FullAds", fullType);
}
void FlurryManager::TestWordPassVideoAds(RewardType type) {
    withKind(kWordPass, "VideoAds", rewardTypeName(type));
}
void FlurryManager::TestWordPassPurchase(std::string_view kind) {
    withKind(kWordPass, "Purchase", kind);
}

void FlurryManager::TestStorageTankPlayer() {
    player(kStorageTank);
}
void FlurryManager::TestStorageTankLevelPassed() {
    levelPassed(kStorageTank);
}
void FlurryManager::TestStorageTankFullAds(std::string_view fullType) {
    withKind(kStorageTank, "FullAds", fullType);
}
void FlurryManager::TestStorageTankVideoAds(RewardType type) {
    withKind(kStorageTank, "VideoAds", rewardTypeName(type));
}
void FlurryManager::TestStorageTankPurchase(std::string_view kind) {
    withKind(kStorageTank, "Purchase", kind);
}

void FlurryManager::TestFeatureUnlockPlayer() {
    player(kFeatureUnlock);
}
// Has no upper level limit, so due() is the sole condition.
void FlurryManager::TestFeatureUnlockLevelPassed() {
    levelPassed(kFeatureUnlock);
}
void FlurryManager::TestFeatureUnlockFullAds(std::string_view fullType) {
    withKind(kFeatureUnlock, "FullAds", fullType);
}
void FlurryManager::TestFeatureUnlockVideoAds(RewardType type) {
    withKind(kFeatureUnlock, "VideoAds", rewardTypeName(type));
}

}  // namespace game
