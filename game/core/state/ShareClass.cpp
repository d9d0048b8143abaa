/*
 * Holds the state shared across the game, mainly the current language and the game mode, and
 * derives preference keys, level counts and allowed modes from it. A language change goes through
 * setLanguageNow, which updates texts and sprites before it raises the event. The key and count
 * functions read the state at each call, so their results hold only until the language or mode
 * changes. The scene's mask node is looked up on demand and cached.
 */
#include "game/core/state/ShareClass.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "game/core/language/LanguageService.h"
#include "game/core/language/Languages.h"
#include "game/core/media/MySprite.h"
#include "game/core/runtime/EventManager.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/strategy/NewCelue.h"
#include "platform/Device.h"

namespace game {
namespace {

struct LevelCounts {
    int levels;
    int packs;
};

// Connect and crossword levels and packs by language index; English connect levels are computed.
constexpr std::array<LevelCounts, ShareClass::kLanguageCount> kConnect = {{{0, 0},
                                                                           {1985, 81},
                                                                           {1745, 73},
                                                                           {995, 48},
                                                                           {1445, 63},
                                                                           {995, 48},
                                                                           {995, 48},
                                                                           {1475, 64},
                                                                           {875, 44},
                                                                           {935, 46},
                                                                           {995, 48},
                                                                           {995, 48},
                                                                           {935, 46},
                                                                           {935, 46},
                                                                           {1325, 59},
                                                                           {485, 31},
                                                                           {635, 36}}};
// Rows follow the language index, so a new language needs its row at the same place in both
// tables. English has real numbers here, unlike in the connect table.
constexpr std::array<LevelCounts, ShareClass::kLanguageCount> kCross = {{{3395, 111},
                                                                         {1475, 64},
                                                                         {1235, 56},
                                                                         {995, 48},
                                                                         {935, 46},
                                                                         {995, 48},
                                                                         {995, 48},
                                                                         {995, 48},
                                                                         {875, 44},
                                                                         {935, 46},
                                                                         {995, 48},
                                                                         {995, 48},
                                                                         {935, 46},
                                                                         {935, 46},
                                                                         {485, 31},
                                                                         {485, 31},
                                                                         {485, 31}}};
// Used for a language index outside the tables.
constexpr LevelCounts kOutside = {485, 31};

bool validIndex(int i) {
    return i >= 0 && i < ShareClass::kLanguageCount;
}

int englishLevels() {
    // The stored number can lower the count but never raise it above MaxEnglishLevel.
    return std::min(ShareClass::MaxEnglishLevel,
                    engine::io::Preferences::shared().getInt("MaxEnglishLevels_5_3"));
}

LevelCounts counts() {
    const int i = ShareClass::languenow;
    // Comes first because the index is used on the arrays below.
    if (!validIndex(i)) return kOutside;
    // Comes before the English case, since only the connect levels of English are computed.
    if (ShareClass::isCrossGame) return kCross[static_cast<std::size_t>(i)];
    if (i == 0) {
        const int n = englishLevels();
        // Each full 40 levels above 1915 add one pack to 74: 1954 levels still give 74, 1955 give
        // 75 and 1995 give 76.
        return {n, (n - 1915) / 40 + 74};
    }
    return kConnect[static_cast<std::size_t>(i)];
}

// A damaged store could leave any number in "language"; the keys then fall back to English.
std::size_t keyIndex() {
    return validIndex(ShareClass::languenow) ? static_cast<std::size_t>(ShareClass::languenow) : 0;
}

}  // namespace

const std::string& ShareClass::FINISHNUM() {
    // The mode picks the array and the language the entry. This is a reference to the array's own
    // string, so a caller that keeps it still holds the old key after a switch.
    return (isCrossGame ? Cross_FinishnumArr : FinishnumArr)[keyIndex()];
}
const std::string& ShareClass::NOWL() {
    return (isCrossGame ? Cross_NowlArr : NowlArr)[keyIndex()];
}
const std::string& ShareClass::SPELEVEL() {
    return (isCrossGame ? Cross_SpeLevelArr : SpeLevelArr)[keyIndex()];
}
const std::string& ShareClass::FINISHWORD() {
    return (isCrossGame ? Cross_FinishWarr : FinishWarr)[keyIndex()];
}
const std::string& ShareClass::EWKEY() {
    // The function returns a reference, so the daily key needs a string that outlives the call.
    static const std::string daily(DAILYBONUSW);
    // The daily game comes before mode and language: it has one key for all languages.
    if (isDayGame) return daily;
    return (isCrossGame ? EwkeyArrCross : EwkeyArr)[keyIndex()];
}
const std::string& ShareClass::COLLECTEDBONUS() {
    return BonusCollectedArr[keyIndex()];
}
const std::string& ShareClass::BONUSREWARDSTAGE() {
    return BonusRewardStage[keyIndex()];
}
const std::string& ShareClass::HASOPENCROSS() {
    return HasOpenCrossMode[keyIndex()];
}
const std::string& ShareClass::CROSSFINISHW() {
    // Takes the crossword array in either mode, whereas FINISHWORD does so only during a crossword
    // game.
    return Cross_FinishWarr[keyIndex()];
}

void ShareClass::setLanguageNow(int index) {
    if (!validIndex(index)) {
        engine::logWarning("language index " + std::to_string(index) + " is outside 0-" +
                           std::to_string(lang::kCount - 1) + "; English is used");
        // Only the value in memory is corrected; the stored "language" keeps its number, so the
        // warning returns at the next launch until another one is saved.
        index = lang::English;
    }
    // Must be set before the calls below, because keyIndex reads it to find the language name.
    languenow = index;
    // Texts and sprites follow first, so that every listener of the event sees the new language.
    LanguageService::Instance().setLanguage(LanguageInfo{std::string(languestr[keyIndex()])});
    MySprite::initLangue();
    // Raised even when the index is the same as before, so listeners have to cope with a repeated
    // event.
    EventManager::TriggerEvent("LanguageChange");
}

std::string_view ShareClass::Getlanguage() {
    return languestr[keyIndex()];
}

int ShareClass::Guannum() {
    return counts().levels;
}

int ShareClass::Packnum() {
    return counts().packs;
}

bool ShareClass::isAllowCross() {
    return std::find(allowCross.begin(), allowCross.end(), languenow) != allowCross.end();
}

bool ShareClass::isAllowMiniGame() {
    return std::find(allowMiniGame.begin(), allowMiniGame.end(), languenow) != allowMiniGame.end();
}

// The four languages with a mini-game order of their own in NewOrderMap.
bool ShareClass::DFEP() {
    return languenow == lang::German || languenow == lang::French || languenow == lang::Spanish ||
           languenow == lang::Portuguese;
}

int ShareClass::NewOrderMap(int index) {
    // Six places that leave out games 1, 3 and 4. In German index 0 gives 5, index 4 gives 0 and
    // index 5 gives 2, while 6 and above come back unchanged.
    static constexpr std::array<int, 6> kDfep = {5, 6, 7, 8, 0, 2};
    // A reordering of all nine indices, so no game is lost or doubled.
    static constexpr std::array<int, 9> kNewEnglish = {5, 6, 7, 8, 0, 1, 2, 3, 4};
    if (DFEP()) {
        if (index >= 0 && index < static_cast<int>(kDfep.size()))
            return kDfep[static_cast<std::size_t>(index)];
        return index;
    }
    // English uses the new order only when the stored group is 2; otherwise, as in the remaining
    // languages, the index passes through.
    if (languenow == lang::English && engine::io::Preferences::shared().getInt("NewMiniGamesUser3_6") == 2 &&
        index >= 0 && index < static_cast<int>(kNewEnglish.size())) {
        return kNewEnglish[static_cast<std::size_t>(index)];
    }
    return index;
}

void ShareClass::setDailyGame(bool value) {
    // Setting the same value again neither loads the calendar nor raises the event.
    if (value == _dailyGame) return;
    // The calendar is loaded before the flag and the event, so a listener of "DailyState" can rely
    // on both. Switching off loads nothing.
    if (value && CoreLinks::get().loadDailyCalendar) CoreLinks::get().loadDailyCalendar();
    _dailyGame = value;
    EventManager::TriggerEvent("DailyState");
}

engine::Node* ShareClass::zhepanl() {
    // A node already marked for destruction still has a valid pointer, so it is dropped as well;
    // otherwise a scene change could hand out the old scene's mask.
    if (engine::Node* cached = _zhepanl.get(); cached && !cached->destroyPending()) return cached;
    _zhepanl.reset();
    // Each missing step of the search ends in null, so callers must test the result.
    if (!engine::Engine::hasCurrent()) return nullptr;
    engine::Scene* scene = engine::Engine::current().scenes().activeScene();
    if (scene == nullptr) return nullptr;
    engine::Node* canvas = scene->find("Canvas");
    if (canvas == nullptr) return nullptr;
    engine::Node* mask = canvas->find("zhepanl");
    // A failed search stores an empty reference, so the next call searches again and finds a mask
    // that was added later.
    _zhepanl = engine::Ref<engine::Node>(mask);
    return mask;
}

void ShareClass::setZhepanl(engine::Node* mask) {
    _zhepanl = engine::Ref<engine::Node>(mask);
}

void ShareClass::zhepanlset(bool flag) {
    if (engine::Node* mask = zhepanl()) mask->setActive(flag);
    // Raised even when the scene has no mask, so listeners still learn the wanted state.
    EventManager::TriggerEvent("BlackMask", flag);
}

void ShareClass::loginGx() {
    // Set before the quest refresh and the event, so both see the player as logged in.
    NewCelue::fbFlag = true;
    CoreLinks::call(CoreLinks::get().refreshQuestsAfterLogin);
    // The language stays the same; the event makes its listeners refresh. Whatever is subscribed
    // to it runs too, such as the word cache reset that start-up sets up through SplashLinks.
    EventManager::TriggerEvent("LanguageChange");
}

bool ShareClass::IsRemoveAD() {
    // GameData::init stores 0, so a new player has ads until the value becomes positive.
    return engine::io::Preferences::shared().getInt("hsales") > 0;
}

void ShareClass::resetRewardVideoType() {
    // An empty slot leaves the reward type as it is.
    if (CoreLinks::get().resetRewardType) CoreLinks::get().resetRewardType();
}

bool ShareClass::IfNotAndroid() {
    return !platform::Device::current().isAndroid();
}

// Puts the shared state back to its starting values without raising events or telling the language
// service, so setLanguageNow has to run again afterwards. A new static needs its line here, or its
// value carries over into the next run. Several flags start as true and level starts at -1, so
// clearing everything to zero would not do.
void ShareClass::resetStatics() {
    TestMode = kTestBuild;
    closeInput = false;
    FirstGame = false;
    level = -1;
    Pack = 0;
    Epanlf = false;
    languenow = 0;
    Maxletter.clear();
    _dailyGame = false;
    isDayGame = false;
    isCrossGame = false;
    usefadeShowInStartSecne = false;
    PlayCombo = 0;
    isComboing = false;
    wordsWhenNoCombo = 0;
    isQuest = true;
    isDailyGame52Vs43 = true;
    isUseLfAndLH52Vs43 = true;
    LevelVedioTypejishu = 0;
    jumpOneLevel = 0;
    jumpOneGame = 0;
    rewardAdOneGame = 0;
    rewardRecord.clear();
    jiliADStartType = 0;
    // Lets go of the mask of the ended run, so that the next lookup searches the new scene.
    _zhepanl.reset();
}

}  // namespace game
