#pragma once
// Ordering dictionary words by how common they are, mending what the frequency lists get wrong.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/wordgen/Language.h"

namespace wordgen {

struct Ranking {
    std::vector<Word> ranked;            // most common first
    std::unordered_set<Word> english;    // English words the subtitles carried in: no answer, no bonus
    std::map<std::string, int> dropped;  // reason -> number of list words left out
};

// The frequency list's words that the dictionary holds, most common first:
// - accents the list lost are given back: a list word with accented dictionary spellings ranks them
//   in its place when the dictionary lacks the word or the list holds far fewer accented words than
//   the dictionary does ("perche" ranks "perché", and in such a list the plain form stands for the
//   accented one and is left out);
// - a plain spelling four times rarer than its accented one in the list is a clipped form ("mio" for
//   "mío") and is left out;
// - a common English word ranked far below its English rank came in with English dialogue ("man" in
//   Polish subtitles) and is left out, also as a bonus word (englishRank empty for English itself),
//   unless it is the language's own homograph: the dictionary holds it and the list ranks it far above
//   the other languages' lists (`otherLists`, word -> rank) on median (French PAGE);
// - the editors' common words (`extra`, most common first) go in every tenth place.
Ranking rankByFrequency(const Language& lang, const std::vector<Word>& frequency,
                        const std::unordered_set<Word>& dictionary,
                        const std::unordered_map<Word, int>& englishRank,
                        const std::vector<std::unordered_map<Word, int>>& otherLists,
                        const std::vector<Word>& extra);

// Languages without a usable frequency list: a word is as common as the number of dictionary entries
// built on it (Thai compounds repeat their everyday parts). Words no other entry contains are left
// out; ties are spread by a fixed hash, so no run of one initial letter forms.
std::vector<Word> rankByCompounds(const std::vector<Word>& words, const std::vector<Word>& entries,
                                  int minUses);

// A fixed, well-mixed order key of a word (the same on every machine).
std::uint64_t spreadKey(const Word& w);

}  // namespace wordgen
