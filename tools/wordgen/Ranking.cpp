#include "tools/wordgen/Ranking.h"

#include <algorithm>

namespace wordgen {
namespace {

constexpr int kEnglishTop = 10000;  // English words as common as this can come in with dialogue
constexpr int kEnglishRatio = 5;    // ... and do when ranked this many times lower in the language
constexpr int kClippedRatio = 4;    // a plain spelling this much rarer than its accented one
constexpr std::size_t kExtraEvery = 10;
// An English-looking word of four letters or more stays when it is the language's own homograph: the
// dictionary holds it, the list ranks it within this many times its English rank, and this many times
// more common than the other languages' lists do on median (English web text and dialogue reach many
// lists alike; French PAGE, SALE and FILE are French).
constexpr std::size_t kHomographLetters = 4;
constexpr int kHomographRatio = 25;
constexpr int kDistinct = 3;

bool accented(const Word& w) {
    return std::any_of(w.begin(), w.end(), [](char32_t c) { return c > 0x7F; });
}

double accentShare(const auto& words) {
    std::size_t n = 0, a = 0;
    for (const Word& w : words) {
        ++n;
        if (accented(w)) ++a;
    }
    return n == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(n);
}

}  // namespace

std::uint64_t spreadKey(const Word& w) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a, then a final mix
    for (char32_t c : w) h = (h ^ c) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 33);
}

Ranking rankByFrequency(const Language& lang, const std::vector<Word>& frequency,
                        const std::unordered_set<Word>& dictionary,
                        const std::unordered_map<Word, int>& englishRank,
                        const std::vector<std::unordered_map<Word, int>>& otherLists,
                        const std::vector<Word>& extra) {
    Ranking out;
    std::unordered_map<Word, int> rank;
    for (std::size_t i = 0; i < frequency.size(); ++i) rank.emplace(frequency[i], static_cast<int>(i));
    // Accented dictionary spellings of each plain form.
    std::unordered_map<Word, std::vector<Word>> spellings;
    if (lang.hasCase)
        for (const Word& w : dictionary)
            if (accented(w)) spellings[withoutAccents(w)].push_back(w);
    for (auto& [plain, list] : spellings) std::sort(list.begin(), list.end());
    const bool listLostAccents = accentShare(frequency) < 0.5 * accentShare(dictionary);
    const auto ownWord = [&](const Word& w, int r, int english) {
        if (w.size() < kHomographLetters || !dictionary.count(w) || r > kHomographRatio * (english + 50))
            return false;
        std::vector<int> elsewhere;
        for (const auto& list : otherLists) {
            const auto it = list.find(w);
            elsewhere.push_back(it == list.end() ? 3 * kEnglishTop : it->second);
        }
        if (elsewhere.empty()) return false;
        std::nth_element(elsewhere.begin(), elsewhere.begin() + elsewhere.size() / 2, elsewhere.end());
        return kDistinct * r < elsewhere[elsewhere.size() / 2];
    };

    std::unordered_set<Word> placed;
    std::size_t nextExtra = 0;
    const auto put = [&](const Word& w) {
        if (!placed.insert(w).second) return;
        out.ranked.push_back(w);
        if (out.ranked.size() % kExtraEvery != 0) return;
        while (nextExtra < extra.size()) {
            const Word& e = extra[nextExtra++];
            if (dictionary.count(e) && placed.insert(e).second) {
                out.ranked.push_back(e);
                break;
            }
        }
    };
    for (std::size_t i = 0; i < frequency.size(); ++i) {
        const Word& w = frequency[i];
        const int r = rank.at(w);  // a word listed twice (two casings) ranks where it first stands
        if (r != static_cast<int>(i)) continue;
        if (const auto e = englishRank.find(w); e != englishRank.end() && e->second < kEnglishTop &&
                                                r > kEnglishRatio * (e->second + 50) &&
                                                !ownWord(w, r, e->second)) {
            if (dictionary.count(w) && out.english.insert(w).second) ++out.dropped["English"];
            continue;
        }
        const auto variants = accented(w) || !lang.hasCase ? spellings.end() : spellings.find(w);
        if (variants != spellings.end()) {
            bool clipped = false;
            for (const Word& v : variants->second) {
                const auto rv = rank.find(v);
                if (rv != rank.end() && kClippedRatio * rv->second < r) clipped = true;
                if (rv == rank.end() && (listLostAccents || !dictionary.count(w))) put(v);
            }
            // A list that lost its accents means the accented spelling by its plain one ("cosi": così).
            if (clipped || listLostAccents) {
                ++out.dropped["clipped spelling"];
                continue;
            }
        }
        if (dictionary.count(w)) put(w);
    }
    for (; nextExtra < extra.size(); ++nextExtra)
        if (dictionary.count(extra[nextExtra])) put(extra[nextExtra]);
    return out;
}

std::vector<Word> rankByCompounds(const std::vector<Word>& words, const std::vector<Word>& entries,
                                  int minUses) {
    std::unordered_map<Word, int> uses;
    for (const Word& w : words) uses.emplace(w, 0);
    std::size_t longest = 0;
    for (const Word& w : words) longest = std::max(longest, w.size());
    for (const Word& e : entries) {
        std::unordered_set<Word> inside;  // each word counts once per entry
        for (std::size_t at = 0; at < e.size(); ++at)
            for (std::size_t n = 1; n <= longest && at + n <= e.size(); ++n) {
                if (n == e.size()) continue;  // the entry itself
                Word part = e.substr(at, n);
                if (uses.count(part) && inside.insert(part).second) ++uses[part];
            }
    }
    std::vector<std::pair<int, Word>> order;
    for (const Word& w : words)
        if (uses[w] >= minUses) order.emplace_back(uses[w], w);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        const auto ka = spreadKey(a.second), kb = spreadKey(b.second);
        return ka != kb ? ka < kb : a.second < b.second;
    });
    std::vector<Word> out;
    for (auto& [n, w] : order) out.push_back(std::move(w));
    return out;
}

}  // namespace wordgen
