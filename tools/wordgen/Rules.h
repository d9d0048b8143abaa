#pragma once
// Which dictionary words may never reach a player: offensive families, abbreviations, Roman numerals and
// Japanese bare syllables. Shared by the generator and the validator, so both judge a word alike.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/wordgen/Language.h"

namespace wordgen {

// Offensive and distressing words kept out of every level and mini game. One entry a line, "#" starts a
// comment: "word" blocks the word, "stem*" every word starting with the stem (its inflections),
// "*part*" every word containing it (its compounds).
class Blocklist {
  public:
    Blocklist() = default;
    Blocklist(const Language& lang, std::string_view text);
    bool blocks(const Word& word) const;

  private:
    std::unordered_set<Word> exact_;
    std::vector<Word> prefixes_;
    std::vector<Word> parts_;
};

class WordRules {
  public:
    WordRules() = default;
    WordRules(const Blocklist& blocklist) : blocklist_(blocklist) {}  // NOLINT: a blocklist alone is rules
    // abbreviations: several a line, in any case, "#" comments; a line "xx: ..." holds for language xx
    // only, the others for every language.
    WordRules(const Language& lang, std::string_view blocklist, std::string_view abbreviations);

    // Why the word may not be used at all ("blocked", "abbreviation", "bare syllable"); empty: usable.
    std::string_view reason(const Word& word) const;
    // Dictionary-only words (bonus words) are also refused for reading as a Roman numeral.
    std::string_view bonusReason(const Word& word) const;
    bool rejects(const Word& word) const { return !reason(word).empty(); }
    bool rejectsBonus(const Word& word) const { return !bonusReason(word).empty(); }

  private:
    bool japanese_ = false;
    Blocklist blocklist_;
    std::unordered_set<Word> abbreviations_;
};

// The rules of a language from the blocklist folder: "xx.txt" and the shared "abbreviations.txt".
WordRules wordRules(const Language& lang, const std::string& blocklistDir);

// "XIV", "MCM": a well-formed Roman numeral of two letters or more.
bool isRomanNumeral(const Word& word);
// Japanese: one kana and a small kana or the long mark ("きゃ", "しょ", "かー"), a syllable, no word;
// likewise anything starting with "ん", a small kana or the long mark.
bool isBareSyllable(const Word& word);

}  // namespace wordgen
