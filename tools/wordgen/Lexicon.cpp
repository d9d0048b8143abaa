#include "tools/wordgen/Lexicon.h"

#include <algorithm>

namespace wordgen {

Word signatureOf(Word word) {
    std::sort(word.begin(), word.end());
    return word;
}

Lexicon::Lexicon(const Language& lang, const std::vector<Word>& ranked, const std::vector<Word>& valid,
                 const WordRules& rules)
    : lang_(&lang) {
    std::unordered_set<Word> refused;
    const auto usable = [&](const Word& w, bool bonus) {
        const auto n = static_cast<int>(w.size());
        if (n < lang.minWordLength || n > lang.maxWheel) return false;
        const std::string_view why = bonus ? rules.bonusReason(w) : rules.reason(w);
        if (why.empty()) return true;
        if (refused.insert(w).second) ++dropped_[std::string(why)];
        return false;
    };
    std::unordered_set<Word> seen;
    for (const Word& w : valid) {
        if (!usable(w, true) || !seen.insert(w).second) continue;
        validBySig_[signatureOf(w)].push_back(w);
    }
    std::unordered_set<Word> rankedSeen;
    for (const Word& w : ranked) {
        if (!usable(w, false) || !rankedSeen.insert(w).second) continue;
        if (seen.insert(w).second) validBySig_[signatureOf(w)].push_back(w);
        rankedBySig_[signatureOf(w)].push_back(static_cast<int>(ranked_.size()));
        ranked_.push_back(w);
    }
    validCount_ = seen.size();
    // Lists of equal signature in a fixed order, whatever order the dictionary came in.
    for (auto& [sig, words] : validBySig_) std::sort(words.begin(), words.end());
}

void Lexicon::noteDropped(const std::vector<std::pair<std::string, int>>& dropped) {
    for (const auto& [why, n] : dropped) dropped_[why] += n;
}

std::string Lexicon::droppedSummary() const {
    std::string out;
    for (const auto& [why, n] : dropped_) out += (out.empty() ? "" : ", ") + why + " " + std::to_string(n);
    return out.empty() ? "none" : out;
}

const std::vector<int>& Lexicon::rankedWithSignature(const Word& sig) const {
    static const std::vector<int> kNone;
    const auto it = rankedBySig_.find(sig);
    return it == rankedBySig_.end() ? kNone : it->second;
}

const std::vector<Word>& Lexicon::validWithSignature(const Word& sig) const {
    static const std::vector<Word> kNone;
    const auto it = validBySig_.find(sig);
    return it == validBySig_.end() ? kNone : it->second;
}

bool Lexicon::isValid(const Word& word) const {
    const auto& list = validWithSignature(signatureOf(word));
    return std::find(list.begin(), list.end(), word) != list.end();
}

std::vector<Word> Lexicon::validWords(int length) const {
    std::vector<Word> out;
    for (const auto& [sig, words] : validBySig_)
        if (static_cast<int>(sig.size()) == length) out.insert(out.end(), words.begin(), words.end());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Word> Lexicon::subSignatures(const Word& letters) const {
    const Word sig = signatureOf(letters);
    // Group equal letters, then choose 0..count of each group.
    std::vector<std::pair<char32_t, int>> groups;
    for (char32_t c : sig) {
        if (!groups.empty() && groups.back().first == c)
            ++groups.back().second;
        else
            groups.emplace_back(c, 1);
    }
    std::vector<Word> out;
    Word current;
    const auto walk = [&](auto&& self, std::size_t g) -> void {
        if (g == groups.size()) {
            if (static_cast<int>(current.size()) >= lang_->minWordLength) out.push_back(current);
            return;
        }
        const auto before = current.size();
        for (int k = 0; k <= groups[g].second; ++k) {
            self(self, g + 1);
            current.push_back(groups[g].first);
        }
        current.resize(before);
    };
    walk(walk, 0);
    return out;
}

}  // namespace wordgen
