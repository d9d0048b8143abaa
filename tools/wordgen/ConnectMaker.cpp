#include "tools/wordgen/ConnectMaker.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "tools/wordgen/Candidates.h"

namespace wordgen {
namespace {

constexpr int kBonusCap = 24;
constexpr int kStarPercent = 35;

}  // namespace

ConnectShape connectShape(const Language& lang, int level, int total) {
    const double progress = total > 1 ? static_cast<double>(level) / (total - 1) : 0.0;
    // Seven letters at most by plan; eight only where a language runs short of seven-letter sets.
    const int top = std::min(7, lang.maxWheel);
    if (level < 5) return {3, 2, 3};
    if (level < 20) return {4, 3, 4};
    if (level < 80) return {5, 3, 5};
    if (level < 300 || top < 7) return {std::min(6, top), 4, 6 + static_cast<int>(2 * progress)};
    return {top, 5, 7 + static_cast<int>(4 * progress)};
}

std::vector<ConnectLevel> makeConnectLevels(const Lexicon& lex, int count, std::uint64_t seed) {
    const Language& lang = lex.language();
    Rng rng(seed);
    SeedPools pool(lex);
    std::unordered_set<Word> used;
    std::vector<ConnectLevel> levels;
    levels.reserve(static_cast<std::size_t>(count));
    int wheel = 0;  // the wheel never shrinks from one level to the next
    for (int i = 0; i < count; ++i) {
        const ConnectShape shape = connectShape(lang, i, count);
        // When the wanted shape is used up, try longer wheels, then one answer fewer on each: a level a
        // little harder than planned beats a missing one, and an easier one would break the climb.
        SeedPool::Seed* s = nullptr;
        const int from = std::max(shape.letters, wheel);
        for (int minWords = shape.minAnswers; minWords >= std::max(2, shape.minAnswers - 2) && s == nullptr;
             --minWords)
            for (int L = from; L <= lang.maxWheel && s == nullptr; ++L) s = pool(L).take(minWords, rng, used);
        if (s == nullptr)
            throw std::runtime_error(std::string(lang.code) + ": words ran out at connect level " +
                                     std::to_string(i));
        wheel = static_cast<int>(s->signature.size());
        const WheelWords words = wordsOf(lex, s->signature);
        ConnectLevel level;
        // The seed's own word first, then at most one more word of all the letters, then by frequency.
        const Word seedWord = s->word >= 0 ? lex.ranked()[static_cast<std::size_t>(s->word)] : Word{};
        if (!seedWord.empty()) level.answers.push_back(seedWord);
        int fullLength = seedWord.empty() ? 0 : 1;
        for (int r : words.ranked) {
            if (static_cast<int>(level.answers.size()) >= shape.maxAnswers) break;
            const Word& w = lex.ranked()[static_cast<std::size_t>(r)];
            if (w == seedWord) continue;
            if (w.size() == seedWord.size() && ++fullLength > 2) continue;
            level.answers.push_back(w);
        }
        level.letters = shuffleLetters(s->signature, level.answers, rng);
        level.bonus = pickBonus(lex, words, level.answers, kBonusCap);
        if (i >= 2) level.star = pickStar(level.answers, rng, kStarPercent);
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace wordgen
