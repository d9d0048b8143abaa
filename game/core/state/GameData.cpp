/*
 * Reads and writes the game's saved values under fixed preference keys. Start prepares them at
 * launch: defaults on a first run, then the launch count, then the language. Setting a hint count
 * also raises an event. The complete-ad count is the one value cached in memory; the other getters
 * read the store each time. The best-score functions return key names, not scores.
 */
#include "game/core/state/GameData.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/io/Dates.h"
#include "engine/io/Preferences.h"
#include "game/core/debug/testEvent.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "platform/Device.h"

namespace game {
namespace {

engine::io::Preferences& prefs() {
    return engine::io::Preferences::shared();
}

void setProp(std::string_view key, std::string_view event, int count) {
    // Stored before the event, so a listener that calls the getter already reads the new count.
    prefs().setInt(key, count);
    EventManager::TriggerEvent(event, count);
}

// "Name" in English, "Name_Language" otherwise.
std::string bareInEnglish(std::string_view name) {
    if (ShareClass::languenow == lang::English) return std::string(name);
    return std::string(name) + "_" + std::string(ShareClass::Getlanguage());
}

// Adds the suffix in English too, unlike bareInEnglish. Moving a game from one helper to the other
// changes its English key and leaves the stored score behind.
std::string withLanguage(std::string_view name) {
    return std::string(name) + "_" + std::string(ShareClass::Getlanguage());
}

}  // namespace

void GameData::Start() {
    // "Totalcoin" marks a store that has been set up; init writes it, so the defaults are written
    // once. init also sets "launch" to 0 and must come before the increment, which makes the first
    // run number 1.
    if (!prefs().hasKey("Totalcoin")) init();
    prefs().setInt("launch", prefs().getInt("launch") + 1);
    LanguageSetting();
    ShareClass::jumpOneGame = 0;
    ShareClass::rewardAdOneGame = 0;
}

void GameData::init() {
    auto& p = prefs();
    p.setInt("Totalcoin", 0);
    p.setInt("Sound", 1);
    p.setInt("Music", 1);
    p.setInt("hsales", 0);
    // The install date, in the short text form that Splash::installedAfterLogCutoff takes.
    p.setString("anzhuandate", engine::io::formatShortDate(engine::io::today()));
    p.setFloat("InstallVersion", 4.1f);
    p.setInt("Nohints", 0);
    p.setInt("Tosc", 0);
    p.setInt("launch", 0);
    p.setInt("RateL", 0);
    // Drawn once on the first run and then kept, so a player stays in the same group.
    p.setInt("usertype4_0", engine::Random::shared().range(0, 10));
}

void GameData::LanguageSetting() {
    // A stored language wins over the device's, so a later change of the phone's language has no
    // effect here.
    if (!prefs().hasKey("language")) {
        const std::string device = platform::Device::current().systemLanguage();
        testEvent::Gaevent(device);
        const int index = languageForDevice(device);
        prefs().setInt("language", index);
        // Written only beside the first choice, so it keeps that value when "language" changes
        // later.
        prefs().setInt("InstallLanguage", index);
    }
    // Runs on each launch, because the current language lives in memory and its texts and sprites
    // must be set up again.
    ShareClass::setLanguageNow(prefs().getInt("language"));
}

int GameData::Prop1() {
    return prefs().getInt("Prop1");
}
int GameData::Prop2() {
    return prefs().getInt("Prop2");
}
int GameData::Prop3() {
    return prefs().getInt("Prop3");
}
void GameData::setProp1(int count) {
    setProp("Prop1", "Prop1CountChange", count);
}
void GameData::setProp2(int count) {
    setProp("Prop2", "Prop2CountChange", count);
}
void GameData::setProp3(int count) {
    setProp("Prop3", "Prop3CountChange", count);
}

int GameData::CompleteAdDisplayCount() {
    // -1 means not read yet; the first call loads the stored count.
    if (_CompleteAdDisplayCount < 0) _CompleteAdDisplayCount = prefs().getInt("Complete_AdDisplay_Count");
    return _CompleteAdDisplayCount;
}
void GameData::setCompleteAdDisplayCount(int count) {
    // The comparison goes through the getter, so the cache is loaded first and an unchanged count
    // costs no write.
    if (count == CompleteAdDisplayCount()) return;
    _CompleteAdDisplayCount = count;
    prefs().setInt("Complete_AdDisplay_Count", count);
}

int GameData::CompleteLevelCount() {
    return prefs().getInt("Complete_Level_Count");
}
void GameData::setCompleteLevelCount(int count) {
    prefs().setInt("Complete_Level_Count", count);
}
int GameData::PushCount() {
    return prefs().getInt("Push_Count");
}
void GameData::setPushCount(int count) {
    prefs().setInt("Push_Count", count);
}

bool GameData::HaveShowInterstitial() {
    // The presence of the key is the flag, not its value: a stored 0 would read as true, which is
    // why false deletes the key.
    return prefs().hasKey("HaveShowInterstitial");
}
void GameData::setHaveShowInterstitial(bool shown) {
    if (shown)
        prefs().setInt("HaveShowInterstitial", 1);
    else
        prefs().deleteKey("HaveShowInterstitial");
}

std::string GameData::SwipeBestScore() {
    return bareInEnglish("SwipeBestScore");
}
std::string GameData::MoleAttackBestScore() {
    return bareInEnglish("MoleAttackBestScore");
}
std::string GameData::LetterSwapBestScore() {
    return bareInEnglish("LetterSwapBestScore");
}
std::string GameData::GuessBestScore() {
    return withLanguage("GuessBestScore");
}
std::string GameData::CellBestScore() {
    return withLanguage("CellBestScore");
}
std::string GameData::TriviaBestScore() {
    return withLanguage("TriviaBestScore");
}
std::string GameData::SpellBestScore() {
    return withLanguage("SpellBestScore");
}
std::string GameData::LigatureBestScore() {
    const auto& mode = CoreLinks::get().ligatureIsSynonyms;
    // An empty slot counts as synonyms.
    return withLanguage(!mode || mode() ? "SynonymsBestScore" : "AntonymBestScore");
}

std::string GameData::MiniGameUnlock(int Index, int language) {
    const int l = language == -1 ? ShareClass::languenow : language;
    // Keeps the index inside the name table: 20 becomes 16, the last language, and -5 becomes 0.
    const std::size_t i = static_cast<std::size_t>(std::clamp(l, 0, ShareClass::kLanguageCount - 1));
    return "MiniGameUnlock_" + std::to_string(Index) + "_" + std::string(ShareClass::languestr[i]);
}

void GameData::resetStatics() {
    _CompleteAdDisplayCount = -1;
}

}  // namespace game
