#include "tools/wordgen/Candidates.h"

#include <algorithm>

namespace wordgen {

WheelWords wordsOf(const Lexicon& lex, const Word& letters) {
    WheelWords out;
    for (const Word& sig : lex.subSignatures(letters)) {
        for (int r : lex.rankedWithSignature(sig)) out.ranked.push_back(r);
        for (const Word& w : lex.validWithSignature(sig)) out.valid.push_back(w);
    }
    std::sort(out.ranked.begin(), out.ranked.end());
    // Valid words in a fixed order: longer first (the satisfying finds), then alphabetical.
    std::sort(out.valid.begin(), out.valid.end(), [](const Word& a, const Word& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return out;
}

SeedPool::SeedPool(const Lexicon& lex, int letters) {
    std::unordered_set<Word> seen;
    const auto& ranked = lex.ranked();
    for (int r = 0; r < static_cast<int>(ranked.size()); ++r) {
        if (static_cast<int>(ranked[static_cast<std::size_t>(r)].size()) != letters) continue;
        Word sig = signatureOf(ranked[static_cast<std::size_t>(r)]);
        if (!seen.insert(sig).second) continue;
        const int n = static_cast<int>(wordsOf(lex, sig).ranked.size());
        const int full = static_cast<int>(lex.rankedWithSignature(sig).size());
        seeds_.push_back({std::move(sig), r, n, full});
    }
    // The widest wheel runs out of common words that fill it first (Japanese kana, Thai):
    // then the letters of a dictionary word serve, with common shorter words as the answers.
    if (letters == lex.language().maxWheel) {
        std::vector<Seed> more;
        for (const Word& w : lex.validWords(letters)) {
            Word sig = signatureOf(w);
            if (!seen.insert(sig).second) continue;
            const int n = static_cast<int>(wordsOf(lex, sig).ranked.size());
            if (n >= 3) more.push_back({std::move(sig), -1, n, 0});
        }
        std::stable_sort(more.begin(), more.end(),
                         [](const Seed& a, const Seed& b) { return a.spellable > b.spellable; });
        seeds_.insert(seeds_.end(), more.begin(), more.end());
    }
}

SeedPool::Seed* SeedPool::take(int minWords, Rng& rng, std::unordered_set<Word>& usedSignatures,
                               const std::unordered_set<Word>* skip, const std::unordered_set<Word>* avoid,
                               bool avoidAlways) {
    for (const bool avoiding : {true, false}) {
        if (avoiding && avoid == nullptr) continue;
        if (!avoiding && avoid != nullptr && avoidAlways) break;
        Seed* s = takeIf(rng, usedSignatures, [&](const Seed& seed) {
            return seed.spellable >= minWords && (skip == nullptr || !skip->count(seed.signature)) &&
                   !(avoiding && avoid->count(seed.signature));
        });
        if (s != nullptr) return s;
    }
    return nullptr;
}

SeedPool::Seed* SeedPool::takeIf(Rng& rng, std::unordered_set<Word>& usedSignatures,
                                 const std::function<bool(const Seed&)>& fits) {
    constexpr int kWindow = 3;
    Seed* window[kWindow] = {};
    int found = 0;
    for (Seed& s : seeds_) {
        if (s.used) continue;
        if (usedSignatures.count(s.signature)) {
            s.used = true;
            continue;
        }
        if (!fits(s)) continue;
        window[found++] = &s;
        if (found == kWindow) break;
    }
    if (found == 0) return nullptr;
    Seed* pick = window[rng.below(found)];
    pick->used = true;
    usedSignatures.insert(pick->signature);
    return pick;
}

void SeedPool::release(Seed* seed, std::unordered_set<Word>& usedSignatures) {
    seed->used = false;
    usedSignatures.erase(seed->signature);
}

void RecentAnswers::freshFirst(std::vector<Word>& words, int level) const {
    const auto key = [&](const Word& w) {
        const auto it = last_.find(w);
        return it == last_.end() || level - it->second > span_ ? -1 : it->second;
    };
    std::stable_sort(words.begin(), words.end(),
                     [&](const Word& a, const Word& b) { return key(a) < key(b); });
}

void RecentAnswers::note(const std::vector<Word>& answers, int level) {
    for (const Word& w : answers) last_[w] = level;
}

std::vector<Word> pickBonus(const Lexicon& lex, const WheelWords& words, const std::vector<Word>& answers,
                            int cap) {
    std::vector<Word> out;
    const auto taken = [&](const Word& w) {
        return std::find(answers.begin(), answers.end(), w) != answers.end() ||
               std::find(out.begin(), out.end(), w) != out.end();
    };
    for (int r : words.ranked) {
        if (static_cast<int>(out.size()) >= cap) return out;
        const Word& w = lex.ranked()[static_cast<std::size_t>(r)];
        if (!taken(w)) out.push_back(w);
    }
    for (const Word& w : words.valid) {
        if (static_cast<int>(out.size()) >= cap) break;
        if (!taken(w)) out.push_back(w);
    }
    return out;
}

Word shuffleLetters(Word letters, const std::vector<Word>& answers, Rng& rng) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        rng.shuffle(letters);
        if (std::find(answers.begin(), answers.end(), letters) == answers.end()) break;
    }
    return letters;
}

Word pickStar(const std::vector<Word>& answers, Rng& rng, int percent) {
    if (answers.empty() || rng.below(100) >= percent) return {};
    const Word& w = answers[static_cast<std::size_t>(rng.below(static_cast<int>(answers.size())))];
    // Caseless scripts star every cell; elsewhere one to three leading cells carry stars. A capital
    // sharp s is never lowered (its lower form is the two-letter "ss" under some case foldings).
    int cells = 1 + rng.below(std::min<int>(3, static_cast<int>(w.size())));
    const auto sharp = w.find(U'\u1E9E');
    if (sharp != Word::npos) cells = std::min<int>(cells, static_cast<int>(sharp));
    if (cells == 0) return {};
    return markStar(w, cells);
}

}  // namespace wordgen
