#pragma once
// Seeds (letter sets) and the words they spell, shared by the connect and crossword makers.

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/wordgen/Levels.h"
#include "tools/wordgen/Lexicon.h"

namespace wordgen {

struct WheelWords {
    std::vector<int> ranked;  // common words the letters spell, by rank (indexes into Lexicon::ranked())
    std::vector<Word> valid;  // every other valid word the letters spell, in a fixed order
};

// All words spelled from the letters (each letter at most once), common ones ranked.
WheelWords wordsOf(const Lexicon& lex, const Word& letters);

// Letter sets made from the common words of one length, most common first; a set is offered once.
class SeedPool {
  public:
    SeedPool(const Lexicon& lex, int letters);
    struct Seed {
        Word signature;
        int word;        // rank of the most common word with all these letters; -1: no common one
        int spellable;   // number of common words these letters spell
        int fullLength;  // ... of them, the ones that use every letter
        bool used = false;
    };
    // Takes an unused seed that spells at least minWords common words: one of the first few such
    // seeds (by rank) at random, so runs of similar levels are broken up. Null when none is left.
    // Seeds in `skip` are passed over (the ones a level has already tried and given up), and so are
    // the ones in `avoid` (another mode's letter sets) while any other seed is left (always, with
    // avoidAlways).
    Seed* take(int minWords, Rng& rng, std::unordered_set<Word>& usedSignatures,
               const std::unordered_set<Word>* skip = nullptr,
               const std::unordered_set<Word>* avoid = nullptr, bool avoidAlways = false);
    // Takes one of the first few unused seeds (by rank) that `fits`, at random; null when none does.
    Seed* takeIf(Rng& rng, std::unordered_set<Word>& usedSignatures,
                 const std::function<bool(const Seed&)>& fits);
    // Gives a taken seed back, for a later level to try.
    void release(Seed* seed, std::unordered_set<Word>& usedSignatures);
    const std::vector<Seed>& seeds() const { return seeds_; }

  private:
    std::vector<Seed> seeds_;
};

// One seed pool per word length, made when a length is first asked for.
class SeedPools {
  public:
    explicit SeedPools(const Lexicon& lex) : lex_(lex) {}
    SeedPool& operator()(int letters) {
        auto& p = pools_[letters];
        if (!p) p = std::make_unique<SeedPool>(lex_, letters);
        return *p;
    }

  private:
    const Lexicon& lex_;
    std::map<int, std::unique_ptr<SeedPool>> pools_;
};

// When each word was last an answer, so that a short common word does not come back level after level.
class RecentAnswers {
  public:
    explicit RecentAnswers(int span) : span_(span) {}
    // Orders the words (stable): the ones no level of the last `span` used first, then the others,
    // least recently used first.
    void freshFirst(std::vector<Word>& words, int level) const;
    void note(const std::vector<Word>& answers, int level);

  private:
    int span_;
    std::unordered_map<Word, int> last_;
};

// Bonus list of a level: the spelled words that are not answers, common ones first, capped.
std::vector<Word> pickBonus(const Lexicon& lex, const WheelWords& words, const std::vector<Word>& answers,
                            int cap);

// Wheel order of the letters: shuffled so that it spells none of the answers as written.
Word shuffleLetters(Word letters, const std::vector<Word>& answers, Rng& rng);

// A star word for a share of levels: an answer with some of its first letters marked lower case.
Word pickStar(const std::vector<Word>& answers, Rng& rng, int percent);

}  // namespace wordgen
