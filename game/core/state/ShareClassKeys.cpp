// The per-language key tables, built by the rule of their family with its historical spellings.
#include "game/core/language/Languages.h"
#include "game/core/state/ShareClass.h"

namespace game {
namespace {

// Key prefixes by language: the language names, with Hungarian spelled as the stored keys have it.
std::string_view prefix(int i) {
    // languestr spells this language "Hungary", so building its keys from there would look up
    // "Hungaryfinishnum" and miss the number saved under "Hungrayfinishnum".
    return i == lang::Hungarian ? std::string_view("Hungray")
                                : ShareClass::languestr[static_cast<std::size_t>(i)];
}

// English takes `english`; every other language its prefix, then `suffix`.
KeyTable family(std::string_view english, std::string_view suffix, std::string_view before = "") {
    // For example, family("Ewkey", "Ewkey") gives "Ewkey" for English and "GermanEwkey" for
    // German; with `before` set to "Cross_", the suffix "Finishnum" gives "Cross_GermanFinishnum".
    KeyTable t;
    t[lang::English] = english;
    // English is skipped because its key follows no rule and is passed in whole.
    for (int i = lang::English + 1; i < ShareClass::kLanguageCount; ++i)
        t[static_cast<std::size_t>(i)] = std::string(before) + std::string(prefix(i)) + std::string(suffix);
    return t;
}

// Dutch and Japanese are overwritten after the general rule, because their stored keys drop or add
// a letter: "HollanBounsCollectedNum", not "HollandBounsCollectedNum".
KeyTable bonusFamily(std::string_view suffix) {
    KeyTable t = family(suffix, suffix);
    t[lang::Dutch] = "Hollan" + std::string(suffix);
    t[lang::Japanese] = "Janpanese" + std::string(suffix);
    return t;
}

// French alone keeps the lower-case n of the English key; German, for one, gets "GermanNowL".
// Evening out the case would point at a different key and lose the saved level.
KeyTable nowLFamily() {
    KeyTable t = family("nowL", "NowL");
    t[lang::French] = "FrenchnowL";
    return t;
}

}  // namespace

// Indexed by language, so the order has to match the lang constants. The names are also key
// prefixes: respelling one here renames that language's keys in the tables below.
const std::array<std::string_view, ShareClass::kLanguageCount> ShareClass::languestr = {
    "English", "German",  "French", "Italy", "Spain",   "Holland",  "Denmark", "Portuguesa", "Polish",
    "Svenska", "Hungary", "Czech",  "Norge", "Finland", "Japanese", "Russian", "Thailand"};

// The languages with a crossword mode (all but Japanese and Thai), and those with the mini games.
const std::array<int, 15> ShareClass::allowCross = {
    lang::English,   lang::German, lang::French,     lang::Italian, lang::Spanish,
    lang::Dutch,     lang::Danish, lang::Portuguese, lang::Polish,  lang::Swedish,
    lang::Hungarian, lang::Czech,  lang::Norwegian,  lang::Finnish, lang::Russian};
// The size is fixed in the header. A shorter list would still compile and be padded with 0, which
// is the index of "English".
const std::array<int, 8> ShareClass::allowMiniGame = {lang::English,    lang::German,  lang::French,
                                                      lang::Italian,    lang::Spanish, lang::Dutch,
                                                      lang::Portuguese, lang::Polish};

// Scenes and ModeNames are read by the same slot number and must stay in step: slot 4 is scene
// "Ligature" with the name "Antonym Mode".
const std::array<std::string_view, 9> ShareClass::Scenes = {
    "Swipe", "LetterSwap", "MoleAttack", "Ligature", "Ligature", "Guess", "Cell", "Trivia", "Spell"};
const std::array<std::string_view, 9> ShareClass::ModeNames = {"Swipe Mode",    "Picture Mode", "Mole Mode",
                                                               "Synonyms Mode", "Antonym Mode", "Guess Mode",
                                                               "Cell Mode",     "Trivia Mode",  "Spell Mode"};

// The key tables are filled at run time during static initialization, so a static initializer in
// another source file can't count on finding them ready.
const KeyTable ShareClass::FinishnumArr = family("finishnum", "finishnum");
const KeyTable ShareClass::NowlArr = nowLFamily();
const KeyTable ShareClass::RateLArr = family("RateL", "RateL");
const KeyTable ShareClass::FinishWarr = family("FinishWord", "FinishWord");
const KeyTable ShareClass::EwkeyArr = family("Ewkey", "Ewkey");
// The crossword mark is at the end here, and English is spelled out, unlike the families below
// that start with "Cross_".
const KeyTable ShareClass::EwkeyArrCross = family("EnglishEwkeyCross", "EwkeyCross");
const KeyTable ShareClass::SpeLevelArr = family("spelevel", "spelevel");
const KeyTable ShareClass::AdsLArr = family("adsL", "adsL");
const KeyTable ShareClass::BonusCollectedArr = bonusFamily("BounsCollectedNum");
const KeyTable ShareClass::BonusRewardStage = bonusFamily("BounsRewardStage");
// The capital F matters: German has "Germanfinishnum" for the normal mode but
// "Cross_GermanFinishnum" for this one.
const KeyTable ShareClass::Cross_FinishnumArr = family("Cross_Finishnum", "Finishnum", "Cross_");
const KeyTable ShareClass::Cross_NowlArr = family("Cross_NowL", "NowL", "Cross_");
const KeyTable ShareClass::Cross_SpeLevelArr = family("Cross_Spelevel", "Spelevel", "Cross_");
const KeyTable ShareClass::Cross_FinishWarr = family("Cross_FinishWord", "FinishWord", "Cross_");
const KeyTable ShareClass::HasOpenCrossMode = family("Cross_HasOpen", "HasOpen", "Cross_");

}  // namespace game
