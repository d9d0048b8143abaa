#include "tools/wordgen/ConnectMaker.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <unordered_set>

#include "tools/wordgen/Candidates.h"

namespace wordgen {
namespace {

constexpr int kBonusCap = 24;
constexpr int kStarPercent = 35;
constexpr int kRecentSpan = 10;  // levels within which an answer is not asked again while others are left
constexpr int kHold = 20;        // levels an answer count lasts before it may grow by one

// Fewest answers a wheel of that many letters asks for.
int baseAnswers(int letters) {
    return letters - 1;
}

// The wheel the plan would give level `level` with words to spare.
int wantedLetters(const Language& lang, int level) {
    const int top = std::min(7, lang.maxWheel);
    if (level < 5) return 3;
    if (level < 20) return 4;
    if (level < 80) return 5;
    if (level < 300 || top < 7) return std::min(6, top);
    return top;
}

// Answers a letter set gives a level: its common words, at most two of them using every letter.
int answersOf(const SeedPool::Seed& s) {
    return std::min(s.fullLength, 2) + s.spellable - s.fullLength;
}

// How many levels each wheel size gets: as planned where its sets suffice; the levels a size cannot
// fill go to the next longer wheel, and those of the widest planned wheel to the longer ones after
// it, then back to the shorter ones before it.
std::map<int, int> levelsPerWheel(const Language& lang, std::map<int, int> supply, int count) {
    std::map<int, int> levels;
    for (int i = 0; i < count; ++i) ++levels[wantedLetters(lang, i)];
    const int top = count > 0 ? wantedLetters(lang, count - 1) : 3;
    for (int n = 3; n < top; ++n) {
        const int excess = std::max(0, levels[n] - supply[n]);
        levels[n] -= excess;
        levels[n + 1] += excess;
    }
    int excess = std::max(0, levels[top] - supply[top]);
    levels[top] -= excess;
    for (int n = top + 1; n <= lang.maxWheel && excess > 0; ++n) {
        const int moved = std::min(excess, supply[n]);
        levels[n] += moved;
        excess -= moved;
    }
    for (int n = top - 1; n >= 3 && excess > 0; --n) {
        const int moved = std::min(excess, std::max(0, supply[n] - levels[n]));
        levels[n] += moved;
        excess -= moved;
    }
    if (excess > 0)
        throw std::runtime_error(std::string(lang.code) + ": too few letter sets for " +
                                 std::to_string(count) + " connect levels");
    return levels;
}

}  // namespace

std::vector<ConnectShape> planConnect(const Language& lang, const std::map<int, std::vector<int>>& capacity,
                                      int count) {
    // Per wheel size, the answers its sets can give, most first; a set counts when it gives the size's
    // fewest answers.
    std::map<int, std::vector<int>> gives;
    std::map<int, int> supply;
    for (const auto& [letters, list] : capacity) {
        if (letters < 3 || letters > lang.maxWheel) continue;
        auto& g = gives[letters];
        for (int n : list)
            if (n >= baseAnswers(letters)) g.push_back(n);
        std::sort(g.begin(), g.end(), std::greater<>());
        supply[letters] = static_cast<int>(g.size());
    }
    std::vector<ConnectShape> plan;
    plan.reserve(static_cast<std::size_t>(count));
    for (const auto& [n, levels] : levelsPerWheel(lang, supply, count))
        for (int k = 0; k < levels; ++k) plan.push_back({n, 0});
    // Answers from the last level back: what the progress asks, but never more than the level after
    // it, and for the j-th level from the end of a wheel size's stretch never more than the (j+1)-th
    // best of its sets gives; so the later and harder levels always find their sets.
    int next = kMaxConnectAnswers;
    int fromEnd = 0;
    for (int i = count - 1; i >= 0; --i) {
        ConnectShape& s = plan[static_cast<std::size_t>(i)];
        fromEnd =
            i + 1 < count && plan[static_cast<std::size_t>(i) + 1].letters == s.letters ? fromEnd + 1 : 0;
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const int wanted =
            std::min(kMaxConnectAnswers, baseAnswers(s.letters) + static_cast<int>(5 * progress));
        const int best = gives[s.letters][static_cast<std::size_t>(fromEnd)];
        s.answers = std::min({wanted, best, next});
        next = s.answers;
    }
    // Then from the first level on: one answer more only after a run of levels at the same count, so
    // a longer stretch of sets the backward pass held down does not end in a sudden jump (a wider wheel
    // may still add the answers it always asks for).
    int held = 0;
    for (std::size_t i = 1; i < plan.size(); ++i) {
        const int before = plan[i - 1].answers;
        const int allowed = std::max(baseAnswers(plan[i].letters), held >= kHold ? before + 1 : before);
        plan[i].answers = std::min(plan[i].answers, allowed);
        held = plan[i].answers > before ? 0 : held + 1;
    }
    return plan;
}

std::vector<ConnectLevel> makeConnectLevels(const Lexicon& lex, int count, std::uint64_t seed) {
    const Language& lang = lex.language();
    Rng rng(seed);
    SeedPools pools(lex);
    // Only sets that a common word fills: a letter no answer uses would get no key.
    const auto fills = [](const SeedPool::Seed& s) { return s.word >= 0; };
    std::map<int, std::vector<int>> capacity;
    for (int n = 3; n <= lang.maxWheel; ++n)
        for (const SeedPool::Seed& s : pools(n).seeds())
            if (fills(s)) capacity[n].push_back(answersOf(s));
    const std::vector<ConnectShape> plan = planConnect(lang, capacity, count);

    // Per wheel size: the unused sets that give at least k answers, and the levels still to make that
    // ask for at least k. A set is taken only when every later level still finds one.
    using Counts = std::array<int, kMaxConnectAnswers + 1>;
    std::map<int, Counts> have, asked;
    for (const auto& [n, list] : capacity)
        for (int c : list)
            for (int k = 0; k <= std::min(c, kMaxConnectAnswers); ++k) ++have[n][static_cast<std::size_t>(k)];
    for (const ConnectShape& s : plan)
        for (int k = 0; k <= s.answers; ++k) ++asked[s.letters][static_cast<std::size_t>(k)];

    std::unordered_set<Word> used;
    RecentAnswers recent(kRecentSpan);
    std::vector<ConnectLevel> levels;
    levels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const ConnectShape shape = plan[static_cast<std::size_t>(i)];
        Counts& h = have[shape.letters];
        Counts& a = asked[shape.letters];
        for (int k = 0; k <= shape.answers; ++k) --a[static_cast<std::size_t>(k)];
        SeedPool::Seed* s = pools(shape.letters).takeIf(rng, used, [&](const SeedPool::Seed& c) {
            if (!fills(c)) return false;
            const int gives = std::min(answersOf(c), kMaxConnectAnswers);
            if (gives < shape.answers) return false;
            for (int k = shape.answers + 1; k <= gives; ++k)
                if (h[static_cast<std::size_t>(k)] - 1 < a[static_cast<std::size_t>(k)]) return false;
            return true;
        });
        if (s == nullptr)
            throw std::runtime_error(std::string(lang.code) + ": words ran out at connect level " +
                                     std::to_string(i));
        for (int k = 0; k <= std::min(answersOf(*s), kMaxConnectAnswers); ++k)
            --h[static_cast<std::size_t>(k)];

        const WheelWords words = wordsOf(lex, s->signature);
        ConnectLevel level;
        // The set's own word first, then at most one more word of all the letters, then the others,
        // the ones the last levels did not ask first.
        const Word& seedWord = lex.ranked()[static_cast<std::size_t>(s->word)];
        std::vector<Word> others;
        int fullLength = 1;
        for (int r : words.ranked) {
            const Word& w = lex.ranked()[static_cast<std::size_t>(r)];
            if (w == seedWord || (w.size() == seedWord.size() && ++fullLength > 2)) continue;
            others.push_back(w);
        }
        recent.freshFirst(others, i);
        level.answers.push_back(seedWord);
        level.answers.insert(level.answers.end(), others.begin(), others.begin() + (shape.answers - 1));
        recent.note(level.answers, i);
        level.letters = shuffleLetters(s->signature, level.answers, rng);
        level.bonus = pickBonus(lex, words, level.answers, kBonusCap);
        if (i >= 2) level.star = pickStar(level.answers, rng, kStarPercent);
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace wordgen
