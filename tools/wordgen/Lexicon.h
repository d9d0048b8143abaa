#pragma once
// The words of one language: common words ranked by frequency (answers) and every valid word (bonus).

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/wordgen/Language.h"
#include "tools/wordgen/Rules.h"

namespace wordgen {

// The sorted letters of a word: words with the same signature are spelled from the same letter set.
Word signatureOf(Word word);

class Lexicon {
  public:
    // ranked: common words, most frequent first (duplicates and unusable words are dropped).
    // valid: every word of the dictionary (the ranked words are added to it).
    Lexicon(const Language& lang, const std::vector<Word>& ranked, const std::vector<Word>& valid,
            const WordRules& rules);

    const Language& language() const { return *lang_; }
    const std::vector<Word>& ranked() const { return ranked_; }
    std::size_t validCount() const { return validCount_; }
    // Words left out, by reason, for the run summary ("blocked 120, abbreviation 14, ...").
    void noteDropped(const std::vector<std::pair<std::string, int>>& dropped);
    std::string droppedSummary() const;
    // Ranked words of exactly this signature, by rank (indexes into ranked()).
    const std::vector<int>& rankedWithSignature(const Word& sig) const;
    // Valid words of exactly this signature.
    const std::vector<Word>& validWithSignature(const Word& sig) const;
    bool isValid(const Word& word) const;
    // Every valid word of that many letters, sorted.
    std::vector<Word> validWords(int length) const;

    // Every distinct sub-multiset of the letters with at least minLength letters, as signatures.
    std::vector<Word> subSignatures(const Word& letters) const;

  private:
    const Language* lang_;
    std::vector<Word> ranked_;
    std::size_t validCount_ = 0;
    std::map<std::string, int> dropped_;
    std::unordered_map<Word, std::vector<int>> rankedBySig_;
    std::unordered_map<Word, std::vector<Word>> validBySig_;
};

}  // namespace wordgen
