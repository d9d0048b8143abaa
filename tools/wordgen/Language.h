#pragma once
// The 17 languages of the game: file codes, resource paths, level counts and what a letter is.

#include <array>
#include <string>
#include <string_view>

#include "tools/wordgen/Text.h"

namespace wordgen {

struct Language {
    int index;
    std::string_view code;         // file code of the level files ("en", "de", ...)
    std::string_view chapterPath;  // chapter resource path below assets/ (forward slashes)
    int connectLevels;
    int connectPacks;
    int crossLevels;  // 0: no crossword mode
    int crossPacks;
    int minWordLength;  // shortest answer or bonus word, in letters
    int maxWheel;       // most letters on a wheel (levels plan for seven; eight only as a fallback)
    // Upper-case letters a word may use. Anything else (digits, apostrophes, hyphens, other scripts)
    // drops the word.
    std::u32string_view alphabet;
    bool hasCase;

    bool hasCross() const { return crossLevels > 0; }
    bool isLetter(char32_t cp) const { return alphabet.find(cp) != std::u32string_view::npos; }
    // Composes (NFC) and upper-cases a dictionary word and checks that every letter is one of the
    // language's keys (Russian "Ё" becomes "Е"). Returns an empty word when it is not usable.
    Word normalize(std::u32string_view word) const;
};

// What a letter (one wheel key) is, language by language:
// - Every letter of a word is one Unicode code point in precomposed form, and the files hold words in
//   upper case, the form the keys show.
// - Accented letters are keys of their own (French "É" is not "E"; Spanish "Ñ"; Polish "Ł"; ...).
// - German "ß" is written as the capital sharp s U+1E9E: one key, and upper-casing it again (as the game
//   does with ICU) leaves it one letter, where "ß" would turn into "SS".
// - Hungarian digraphs ("CS", "SZ", "GY", "LY", "NY", "TY", "ZS", "DZ", "DZS") are two or three keys.
// - Dutch "IJ" is the two keys I and J.
// - Japanese: hiragana only; small kana (ゃ ゅ ょ っ ぁ ...) and the long-vowel mark "ー" are keys of
//   their own. Kana have no case.
// - Thai: each consonant, vowel sign and tone mark is a key of its own (a word's letters are its code
//   points in stored order); the repetition mark "ๆ", the abbreviation mark "ฯ" and Thai digits are
//   not letters. Thai has no case.
// - Russian: Cyrillic capitals; "Ё" is written "Е" in every word (one spelling, as most print does).
const std::array<Language, 17>& languages();
const Language& languageByCode(std::string_view code);

// Resource paths below assets/ (forward slashes; no file extension).
std::string connectPath(const Language& lang);       // "English/en_levelword" or "Level/xx_wordlevels"
std::string connectBonusPath(const Language& lang);  // English only: "English/en_eword"
std::string connectStarPath(const Language& lang);   // English only: "English/en_sword"
std::string crossLevelsPath(const Language& lang);   // "Cross/xx_levels"
std::string crossBonusPath(const Language& lang);    // "Cross/xx_bonus_word"
std::string crossStarPath(const Language& lang);     // "Cross/xx_special_word"
inline constexpr std::string_view kDailyLevelsPath = "test_levels";
inline constexpr std::string_view kDailyBonusPath = "dailybonus";
inline constexpr int kDailyCount = 300;
inline constexpr std::string_view kConnectDefinitionsPath = "vellum";
inline constexpr std::string_view kCrossDefinitionsPath = "Cross";

// Pack arithmetic of the chapter lists: [first level, level count] of pack n.
struct PackRange {
    int first;
    int count;
};
PackRange packRange(bool english, int pack);
// Number of packs that exactly hold the given number of levels; -1 when the last pack would not be full.
int packCountFor(bool english, int levels);
// Page blocks of the chapter list: page 0 holds packs 0 and 1, every further page four packs.
int pageCountFor(int packs);

}  // namespace wordgen
