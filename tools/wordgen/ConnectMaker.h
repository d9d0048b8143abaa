#pragma once
// Connect levels: a wheel of letters and the common words it spells, harder level by level.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/wordgen/Levels.h"
#include "tools/wordgen/Lexicon.h"

namespace wordgen {

struct ConnectShape {
    int letters;
    int answers;
};

// Most answers a connect level asks for.
inline constexpr int kMaxConnectAnswers = 11;

// The difficulty of `count` connect levels: wheel sizes and answer counts, neither ever smaller than
// the level before. `capacity[L]` lists, for each letter set of L letters that a common word fills,
// how many answers it can give. The wheels climb from three letters to seven (eight where the sets
// of seven run short, fewer where the long sets of a language do), and no stretch of levels asks for
// more answers than its letter sets can give. Throws std::runtime_error when the sets are too few.
std::vector<ConnectShape> planConnect(const Language& lang, const std::map<int, std::vector<int>>& capacity,
                                      int count);

// Makes `count` levels, each on its own letter set, every wheel filled by its first answer.
std::vector<ConnectLevel> makeConnectLevels(const Lexicon& lex, int count, std::uint64_t seed);

}  // namespace wordgen
