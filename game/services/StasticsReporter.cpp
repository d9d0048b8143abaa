/*
 * Turns things that happen in the game into analytics events and keeps a few day counters. Reports
 * for Flurry build a small parameter map and leave through `agent`; the two ad reports leave
 * through `facebook`, which needs the names that `Init` reads from the SDK first. Numeric types
 * become words through `nameOf`. The counters read their old value from the preferences, work out
 * the new one and write it back, so the stored formats have to stay readable across updates.
 */
#include "game/services/StasticsReporter.h"

#include <array>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/GameData.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelue.h"
#include "game/core/strategy/chelue.h"
#include "platform/Analytics.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

// The text of `index` in `names`, or the empty text outside it.
template <std::size_t N>
std::string nameOf(const std::array<const char*, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : "";
}

void agent(const std::string& name, const StasticsReporter::Parameters& parameters) {
    platform::Analytics::flurry().logEvent(name, parameters);
}

std::string modeName(int type) {
    return nameOf(std::array{"connect", "cross"}, type);
}

// The stored group number is the index into this list, so the order must not change: 2 means
// "alternate_3_1". A number outside 0 to 5 gives an empty name.
std::string crossPromotionGroup() {
    return nameOf(
        std::array{"alltime", "alternate_1_1", "alternate_3_1", "show10", "after15", "after15_and_show10"},
        prefs().getInt("ZedodoPushManagerUser"));
}

// Drops the event with a warning when either the event name or the parameter name has not been
// read by `Init`. Type 0 is sent as "rewarded" and 1 as "interstitial"; the same data then goes to
// the test log as one line joined by colons.
void facebook(const std::optional<std::string>& event, int type) {
    if (!event || !StasticsReporter::EVENT_PARAM_AD_TYPE) {
        engine::logWarning("ad app event before the app-event names were read; not sent");
        return;
    }
    const std::string& parameter = *StasticsReporter::EVENT_PARAM_AD_TYPE;
    const std::string value = nameOf(std::array{"rewarded", "interstitial"}, type);
    platform::Analytics::facebook().logEvent(*event, {{parameter, value}});
    testEvent::Gaevent("#Facebook#:" + *event + ":" + parameter + ":" + value);
}

// Balance bands of the coin-stay counter.
int coinBand(int coins) {
    if (coins < 120) return 0;
    return coins > 500 ? 2 : 1;
}

// Accepts a text only if all of it is one number that fits an int. An empty text, "12a" or a
// number too large gives none, without throwing.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void StasticsReporter::Init() {
    const auto& sdk = platform::Analytics::facebook();
    EVENT_NAME_AD_IMPRESSION = sdk.constant("EVENT_NAME_AD_IMPRESSION");
    EVENT_NAME_AD_CLICK = sdk.constant("EVENT_NAME_AD_CLICK");
    EVENT_PARAM_AD_TYPE = sdk.constant("EVENT_PARAM_AD_TYPE");
}

StasticsReporter::Parameters StasticsReporter::GetDictionary(std::string key, std::string value) {
    return FlurryManager::GetDictionary(std::move(key), std::move(value));
}

StasticsReporter::Parameters StasticsReporter::GetDictionary(std::string key, int value) {
    return FlurryManager::GetDictionary(std::move(key), value);
}

void StasticsReporter::EventReport(const std::string& str) {
    agent(str, {});
}

void StasticsReporter::AdsClick(int type) {
    const std::string app = nameOf(std::array{"fernquay", "pebbleloft", "tallowmere", "brindlecove"}, type);
    // The app's name serves as both key and value of the parameter.
    agent("AdsClick", GetDictionary(app, app));
}

// The language is the parameter's key and the mode its value, so the modes are counted separately
// for each language.
void StasticsReporter::ModeChoiceReport(int type) {
    agent("GameModeTap", GetDictionary(std::string(ShareClass::Getlanguage()), modeName(type)));
}

void StasticsReporter::PassModeReport(int type) {
    agent("GameModePassed", GetDictionary(std::string(ShareClass::Getlanguage()), modeName(type)));
}

void StasticsReporter::IncentiveRewardClaimOrWatchReport(int type) {
    agent("ClaimButtonTap", GetDictionary("which", nameOf(std::array{"Claim", "Watch"}, type)));
}

void StasticsReporter::SkipLevelStateReport(int type) {
    // The event names end in a blank, as the reports were always named.
    static constexpr std::array kNames = {"TestSkipLevelShow ", "TestSkipLevelTap ", "TestSkipLevelBuy "};
    // An unknown type sends nothing here, because the type chooses the event's name.
    if (type < 0 || type >= static_cast<int>(kNames.size())) return;
    const NewCelue* celue = NewCelue::single;
    // The test group is written as `skipTime` and `skipPrice` joined by an underscore; "0_0"
    // stands in while there is no `NewCelue`.
    const std::string offer =
        celue ? std::to_string(celue->skipTime) + "_" + std::to_string(celue->skipPrice) : "0_0";
    agent(kNames[static_cast<std::size_t>(type)], GetDictionary("group", offer));
}

void StasticsReporter::MiniGameClickReport(int index) {
    // Limited to English players for whom both mini-game keys are stored; `MiniGameClickReportAll`
    // has no such condition.
    if (prefs().hasKey("MiniGameGA_Number") && prefs().hasKey("MiniGameUser") &&
        ShareClass::languenow == lang::English)
        agent("PlayMiniGames", GetDictionary("which", index));
}

void StasticsReporter::MiniGameClickReportAll(int index) {
    agent("TapWhichMiniGames", GetDictionary("which", index));
}

void StasticsReporter::ZedodoPushManagerReport(int type) {
    // Only the tap on a promoted app is reported; the name is spelled as it always was.
    if (type == 2 && prefs().hasKey("ZedodoPushManagerUser"))
        agent("TestCrossPromteClick ", GetDictionary("type", crossPromotionGroup()));
}

void StasticsReporter::CrossPromoteClickedWhenXShow() {
    // Group 0 is "alltime". The `hasKey` test tells a stored 0 from a player who has no group.
    if (prefs().hasKey("ZedodoPushManagerUser") && prefs().getInt("ZedodoPushManagerUser") == 0)
        agent("CrossPromoteClickedWhenXShow", GetDictionary("xshow", GameData::PushCount()));
}

void StasticsReporter::PushStateReport(int type, const std::string& packageName) {
    agent(nameOf(std::array{"PushShow", "PushClick", "PushInstalled"}, type),
          GetDictionary("pkg", packageName));
}

void StasticsReporter::FBADShowReport(int type) {
    facebook(EVENT_NAME_AD_IMPRESSION, type);
}

void StasticsReporter::FBADClickReport(int type) {
    facebook(EVENT_NAME_AD_CLICK, type);
}

// Counts the days in a row on which the balance stayed in one band, stored as "band:days". With
// "1:4" stored, a balance of 300 is band 1 and gives "1:5"; a balance of 600 is band 2 and gives
// "2:1". Each call adds a day, so it has to run once a day.
void StasticsReporter::reportCoindaystay() {
    const int band = coinBand(prefs().getInt("Totalcoin"));
    int days = 1;
    if (prefs().hasKey("coinstay")) {
        const std::string stored = prefs().getString("coinstay");
        const auto colon = stored.find(':');
        // Without a colon this takes the whole text, and `oldDays` is then none, so such an entry
        // is logged and the count starts again at 1.
        const auto oldBand = number(std::string_view(stored).substr(0, colon));
        const auto oldDays =
            colon == std::string::npos ? std::nullopt : number(std::string_view(stored).substr(colon + 1));
        if (!oldBand || !oldDays)
            engine::logWarning("the coin-stay counter \"" + stored + "\" cannot be read; it starts again");
        else if (*oldBand == band)
            days = *oldDays + 1;
    }
    prefs().setString("coinstay", std::to_string(band) + ":" + std::to_string(days));
}

// The same preference holds the number of uses and, from 100 on, the mark that the report was
// made. Nothing is reported through day 3; afterwards any count from 1 to 99 is "Use" and 0 is
// "Not".
void StasticsReporter::reportDicisUse() {
    const int uses = prefs().getInt("huacipand4_3");
    if (chelue::dayanz() <= 3 || uses >= 100) return;
    DesignEvent(std::string("DefinitionUseOrNot:") + (uses > 0 ? "Use" : "Not"));
    // Made once per install.
    prefs().setInt("huacipand4_3", 200);
}

// One number holds both the visits and the weeks reached. With 5 stored, a visit on day 8 gives
// 105 and the next one 106; a visit on day 15 then gives 306, and later ones add 1 again. The
// limits on `a` make each jump happen once. Like the coin counter it adds on each call, so it
// belongs to a once-a-day step.
void StasticsReporter::reportDailyActiveDays() {
    const int a = prefs().getInt("dayactive4_7");
    const int d = chelue::dayanz();
    // A first visit in the second week adds 100, one from the third week on 200, in place of the 1.
    int stored = a + 1;
    if (d >= 15 && a < 200)
        stored = a + 200;
    else if (d >= 7 && d <= 14 && a <= 99)
        stored = a + 100;
    prefs().setInt("dayactive4_7", stored);
}

void StasticsReporter::DesignEvent(const std::string& str) {
    if (ShareClass::TestMode) testEvent::Gaevent(str);
}

// After this the ad reports are dropped with a warning until `Init` runs again.
void StasticsReporter::resetStatics() {
    EVENT_NAME_AD_IMPRESSION.reset();
    EVENT_NAME_AD_CLICK.reset();
    EVENT_PARAM_AD_TYPE.reset();
}

}  // namespace game
