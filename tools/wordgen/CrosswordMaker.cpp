/*
 * Builds crosswords by greedy trial: for each entry it draws a letter set, collects the words it
 * spells, lays them out on a scratch Board and keeps the best of up to kAttempts layouts. A shape
 * function sets the wanted size from the entry's place in the batch, and makeCrosswords relaxes
 * that shape while no letter set gives a layout. The used letter sets and one random generator are
 * shared by the whole batch, so earlier entries affect later ones. Within a layout, Board::fits
 * must accept a position before Board::place writes it; only the first word goes down untested.
 */
#include "tools/wordgen/CrosswordMaker.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "tools/wordgen/Candidates.h"
#include "tools/wordgen/Grid.h"

namespace wordgen {
namespace {

constexpr int kBonusCap = 24;
constexpr int kStarPercent = 35;
constexpr int kAttempts = 16;

// Working grid with room on every side of the first word.
class Board {
  public:
    // A word starting at kOrigin has 24 cells up to the edge (40 - 16) and 16 rows and columns
    // before it for later words to reach into. The first word is placed without a bounds check, so
    // it must not exceed 24 letters.
    static constexpr int kSize = 40;
    static constexpr int kOrigin = 16;

    // Tests one position without changing the board. The value in crossings counts only when the
    // result is true; a rejected position can leave it half counted.
    bool fits(const Word& w, int r, int c, bool down, int maxSide, int& crossings) const {
        const int dr = down ? 1 : 0;
        const int dc = down ? 0 : 1;
        const int n = static_cast<int>(w.size());
        if (!inside(r, c) || !inside(r + dr * (n - 1), c + dc * (n - 1))) return false;
        // A letter directly before or after the word would lengthen it into another run. Cells
        // outside the board count as free.
        if (occupied(r - dr, c - dc) || occupied(r + dr * n, c + dc * n)) return false;
        crossings = 0;
        for (int k = 0; k < n; ++k) {
            const int rr = r + dr * k;
            const int cc = c + dc * k;
            // Swapping dr and dc gives the side neighbours: for a down word, (rr, cc + 1) and (rr,
            // cc - 1). Only newly filled cells need them free, since a crossed cell has neighbours
            // from the word it belongs to.
            const Cell& cell = at(rr, cc);
            if (cell.letter != 0) {
                // Crossing: same letter, and the cell is not already part of a word in this direction.
                if (cell.letter != w[static_cast<std::size_t>(k)] || (down ? cell.down : cell.across))
                    return false;
                ++crossings;
            } else if (occupied(rr + dc, cc + dr) || occupied(rr - dc, cc - dr)) {
                return false;  // a new cell beside another word would form a run that is no word
            }
        }
        // The first word has nothing to cross and no box to stay within, so this must come before
        // the two tests below.
        if (empty_) return true;
        // Without a crossing the word would stand apart from the rest; with a crossing on each
        // letter it would add no new cell.
        if (crossings == 0 || crossings == n) return false;
        const int top = std::min(minR_, r), left = std::min(minC_, c);
        const int bottom = std::max(maxR_, r + dr * (n - 1)), right = std::max(maxC_, c + dc * (n - 1));
        return bottom - top + 1 <= maxSide && right - left + 1 <= maxSide;
    }

    // Writes without testing. A crossed cell gets the same letter again and ends up with both
    // direction flags set, which makes fits refuse a further word through it.
    void place(const Word& w, int r, int c, bool down) {
        const int dr = down ? 1 : 0;
        const int dc = down ? 0 : 1;
        const int n = static_cast<int>(w.size());
        for (int k = 0; k < n; ++k) {
            Cell& cell = at(r + dr * k, c + dc * k);
            cell.letter = w[static_cast<std::size_t>(k)];
            (down ? cell.down : cell.across) = true;
        }
        // The bounds start at zero, so they are first moved to the word's start; otherwise the box
        // would stretch back to row 0 and column 0.
        if (empty_) {
            minR_ = maxR_ = r;
            minC_ = maxC_ = c;
            empty_ = false;
        }
        minR_ = std::min(minR_, r);
        minC_ = std::min(minC_, c);
        maxR_ = std::max(maxR_, r + dr * (n - 1));
        maxC_ = std::max(maxC_, c + dc * (n - 1));
        placed_.push_back({w, r, c, down});
    }

    // Size of the bounding box as it would be after placing the word. With a five-letter word
    // across (1 x 5), a four-letter down word from one of its letters gives 4 x 5 = 20.
    int area(const Word& w, int r, int c, bool down) const {
        const int n = static_cast<int>(w.size());
        const int top = std::min(minR_, r), left = std::min(minC_, c);
        const int bottom = std::max(maxR_, r + (down ? n - 1 : 0)),
                  right = std::max(maxC_, c + (down ? 0 : n - 1));
        return (bottom - top + 1) * (right - left + 1);
    }

    // Letter positions of every placed cell holding ch (candidate crossing points).
    template <typename Fn>
    void forEachLetter(char32_t ch, Fn fn) const {
        // A cell that is already crossed reports across as true, so the caller tries a down word
        // there and fits refuses it. The callback must not place words, as that would move the
        // bounds being scanned.
        for (int r = minR_; r <= maxR_; ++r)
            for (int c = minC_; c <= maxC_; ++c)
                if (at(r, c).letter == ch) fn(r, c, at(r, c).across);
    }

    const std::vector<PlacedWord>& placed() const { return placed_; }
    int rows() const { return maxR_ - minR_ + 1; }
    int columns() const { return maxC_ - minC_ + 1; }
    int top() const { return minR_; }
    int left() const { return minC_; }

  private:
    struct Cell {
        char32_t letter = 0;
        bool across = false;
        bool down = false;
    };
    static bool inside(int r, int c) { return r >= 0 && c >= 0 && r < kSize && c < kSize; }
    bool occupied(int r, int c) const { return inside(r, c) && at(r, c).letter != 0; }
    const Cell& at(int r, int c) const { return cells_[static_cast<std::size_t>(r * kSize + c)]; }
    Cell& at(int r, int c) { return cells_[static_cast<std::size_t>(r * kSize + c)]; }

    std::array<Cell, kSize * kSize> cells_{};
    std::vector<PlacedWord> placed_;
    bool empty_ = true;
    // Inclusive bounds in board coordinates, valid once empty_ is false.
    int minR_ = 0, maxR_ = 0, minC_ = 0, maxC_ = 0;
};

// Ranks whole layouts. The comparison is strict, so on a full tie the earlier layout stays.
struct Score {
    int words = 0;
    int crossings = 0;
    int area = 0;
    bool better(const Score& o) const {
        if (words != o.words) return words > o.words;
        if (crossings != o.crossings) return crossings > o.crossings;
        return area < o.area;
    }
};

}  // namespace

CrossShape crossShape(const Language& lang, int level, int total) {
    // Runs from 0 at the first level to 1 at the last; a single level gets 0 instead of a division
    // by zero.
    const double progress = total > 1 ? static_cast<double>(level) / (total - 1) : 0.0;
    const int top = std::min(7, lang.maxWheel);
    if (level < 5) return {4, 2, 3, 6};
    if (level < 20) return {5, 3, 4, 7};
    if (level < 100) return {5, 3, 5, 7};
    if (level < 400) return {6, 4, 6, 8};
    // The word limit climbs from 7 to 9, and 9 comes only at the very last level. With 1001
    // levels, level 400 gives 7 + int(0.8) = 7, level 500 gives 8 and level 1000 gives 9.
    return {top, 5, 7 + static_cast<int>(2 * progress), 9};
}

CrossShape dailyShape(int entry, int count) {
    // At least 1, so tiny counts still start easy. Entries left over by the division join the hard
    // group: 10 entries split into 3, 3 and 4.
    const int third = std::max(1, count / 3);
    if (entry < third) return {5, 3, 4, 7};
    if (entry < 2 * third) return {6, 4, 6, 8};
    return {7, 6, 8, 9};
}

CrossLevel layoutCrossword(const std::vector<Word>& words, const CrossShape& shape, Rng& rng) {
    if (words.empty()) return {};
    Score best;
    std::vector<PlacedWord> bestWords;
    int bestRows = 0, bestColumns = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // The first word stays first; the others are tried in a lightly shuffled order of frequency.
        std::vector<Word> order(words.begin() + 1, words.end());
        for (std::size_t i = 0; i + 1 < order.size(); ++i) {
            // The threshold grows from 25 on the first attempt to 70 on the last, so later
            // attempts stray further from the given order.
            if (rng.below(100) >= 25 + 3 * attempt) continue;
            // The loop condition leaves at least one word after i, so reach is 1 to 3 and the swap
            // partner stays inside the list.
            const int reach = static_cast<int>(std::min<std::size_t>(3, order.size() - i - 1));
            std::swap(order[i], order[i + 1 + static_cast<std::size_t>(rng.below(reach))]);
        }
        Board board;
        // Odd attempts start with a down word when it has at most five letters; a longer first
        // word lies across.
        board.place(words[0], Board::kOrigin, Board::kOrigin, attempt % 2 == 1 && words[0].size() <= 5);
        int crossings = 0;
        // Greedy pass: each word takes its best position on the board as it stands, and a word
        // that finds none is not tried again in this attempt.
        for (const Word& w : order) {
            if (static_cast<int>(board.placed().size()) >= shape.maxWords) break;
            int bestCross = 0, bestArea = 0, bestR = 0, bestC = 0;
            bool bestDown = false, found = false;
            for (std::size_t k = 0; k < w.size(); ++k) {
                board.forEachLetter(w[k], [&](int r, int c, bool across) {
                    // Cross a word running across with a down word, and the other way round.
                    const bool down = across;
                    // Step back k cells so that letter k of the word lands on the matching cell.
                    const int sr = down ? r - static_cast<int>(k) : r;
                    const int sc = down ? c : c - static_cast<int>(k);
                    int x = 0;
                    if (!board.fits(w, sr, sc, down, shape.maxSide, x)) return;
                    const int a = board.area(w, sr, sc, down);
                    // More crossings win, then the smaller box; a random draw settles exact ties,
                    // so attempts with equal orders can still differ.
                    if (!found || x > bestCross || (x == bestCross && a < bestArea) ||
                        (x == bestCross && a == bestArea && rng.below(2) == 0)) {
                        found = true;
                        bestCross = x;
                        bestArea = a;
                        bestR = sr;
                        bestC = sc;
                        bestDown = down;
                    }
                });
            }
            if (!found) continue;
            board.place(w, bestR, bestC, bestDown);
            crossings += bestCross;
        }
        const Score s{static_cast<int>(board.placed().size()), crossings, board.rows() * board.columns()};
        if (bestWords.empty() || s.better(best)) {
            best = s;
            bestWords.clear();
            // Copied, because placed() is read-only here. Subtracting the top left corner turns
            // board coordinates into grid coordinates starting at 0.
            for (PlacedWord p : board.placed()) {
                p.row -= board.top();
                p.column -= board.left();
                bestWords.push_back(std::move(p));
            }
            bestRows = board.rows();
            bestColumns = board.columns();
        }
        // The word count cannot rise further, so a full layout ends the search without comparing
        // crossings or area with later attempts.
        if (best.words >= shape.maxWords) break;
    }
    if (best.words < shape.minWords) return {};
    CrossLevel level;
    level.rows = bestRows;
    level.columns = bestColumns;
    level.words = std::move(bestWords);
    return level;
}

namespace {

template <typename ShapeFn>
std::vector<CrossLevel> makeCrosswords(const Lexicon& lex, int count, std::uint64_t seed,
                                       const std::unordered_set<Word>& avoid, ShapeFn shapeOf) {
    const Language& lang = lex.language();
    Rng rng(seed);
    SeedPools pool(lex);
    std::unordered_set<Word> used;
    std::vector<CrossLevel> levels;
    levels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        CrossShape shape = shapeOf(i);
        CrossLevel level;
        // A seed that does not lay out well goes back to the pool for later levels; when the shape runs
        // dry it is relaxed step by step (more letters, fewer words).
        std::vector<std::pair<SeedPool*, SeedPool::Seed*>> tried;
        std::unordered_set<Word> skip;
        // Letters cycle through +0, +1, +2 while the minimum drops by one every third step. From 6
        // letters and 4 words: 6, 7, 8 letters with 4 words, then the same with 3, then with 2,
        // where it stays. The language's maxWheel caps the letters.
        for (int relax = 0; level.words.empty() && relax < 12; ++relax) {
            CrossShape want = shape;
            want.minWords = std::max(2, shape.minWords - relax / 3);
            want.letters = std::min(lang.maxWheel, shape.letters + relax % 3);
            // A larger wheel gets a larger grid: 8 letters raise a limit of 8 to 9.
            want.maxSide = std::max(shape.maxSide, want.letters + 1);
            for (int tries = 0; tries < 30 && level.words.empty(); ++tries) {
                SeedPool& from = pool(want.letters);
                // Another mode's letter sets only once the shape has been relaxed as far as it goes.
                SeedPool::Seed* s = from.take(want.minWords, rng, used, &skip, &avoid, relax < 11);
                if (s == nullptr) break;
                const WheelWords words = wordsOf(lex, s->signature);
                std::vector<Word> list;
                // The seed's own word goes first because layoutCrossword fixes its first word; a
                // negative index means there is none, and the ranked order decides.
                if (s->word >= 0) list.push_back(lex.ranked()[static_cast<std::size_t>(s->word)]);
                for (int r : words.ranked)
                    if (r != s->word) list.push_back(lex.ranked()[static_cast<std::size_t>(r)]);
                level = layoutCrossword(list, want, rng);
                if (!level.words.empty()) {
                    std::vector<Word> answers;
                    for (const auto& p : level.words) answers.push_back(p.word);
                    level.letters = shuffleLetters(s->signature, answers, rng);
                    level.bonus = pickBonus(lex, words, answers, kBonusCap);
                    if (i >= 1) level.star = pickStar(answers, rng, kStarPercent);
                    if (!gridProblems(level).empty()) level = {};  // never ship a grid the checks reject
                }
                if (level.words.empty()) {
                    // Relaxing changes the pool, so each seed is kept with the pool it came from.
                    // Both pointers must stay valid until the release below.
                    tried.emplace_back(&from, s);
                    skip.insert(s->signature);
                }
            }
        }
        for (auto& [from, s] : tried) from->release(s, used);
        // One entry without a layout fails the whole batch; no shorter list is returned.
        if (level.words.empty())
            throw std::runtime_error(std::string(lang.code) + ": words ran out at crossword " +
                                     std::to_string(i));
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace

std::vector<CrossLevel> makeCrossLevels(const Lexicon& lex, int count, std::uint64_t seed,
                                        const std::unordered_set<Word>& avoid) {
    return makeCrosswords(lex, count, seed, avoid,
                          [&](int i) { return crossShape(lex.language(), i, count); });
}

std::vector<CrossLevel> makeDailyPool(const Lexicon& lex, int count, std::uint64_t seed,
                                      const std::unordered_set<Word>& avoid) {
    return makeCrosswords(lex, count, seed, avoid, [count](int i) { return dailyShape(i, count); });
}

}  // namespace wordgen
