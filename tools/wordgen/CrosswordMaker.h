#pragma once
// Crossword levels: words of one letter wheel laid on a small grid, crossing on equal letters.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "tools/wordgen/Levels.h"
#include "tools/wordgen/Lexicon.h"

namespace wordgen {

struct CrossShape {
    int letters;
    int minWords;
    int maxWords;
    int maxSide;  // grid rows and columns at most, so cells stay large enough on a phone
};

CrossShape crossShape(const Language& lang, int level, int total);
// The daily pool: its first third easy, the second medium, the last hard (0-99, 100-199 and 200-299
// of the shipped 300).
CrossShape dailyShape(int entry, int count);

// Lays out the given words (the first one is placed first) on a grid of at most maxSide x maxSide.
// Tries several orders and keeps the layout with the most words, then the most crossings, then the
// smallest area. Returns an empty level when fewer than minWords fit.
CrossLevel layoutCrossword(const std::vector<Word>& words, const CrossShape& shape, Rng& rng);

// Makes `count` crosswords (or the 300 daily entries), each on its own letter set. Letter sets in
// `avoid` (the connect levels') are taken only when no other set of the wanted shape is left.
std::vector<CrossLevel> makeCrossLevels(const Lexicon& lex, int count, std::uint64_t seed,
                                        const std::unordered_set<Word>& avoid = {});
std::vector<CrossLevel> makeDailyPool(const Lexicon& lex, int count, std::uint64_t seed,
                                      const std::unordered_set<Word>& avoid = {});

}  // namespace wordgen
