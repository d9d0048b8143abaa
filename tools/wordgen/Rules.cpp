#include "tools/wordgen/Rules.h"

#include <algorithm>

namespace wordgen {
namespace {

std::string_view trimmed(std::string_view line) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

}  // namespace

Blocklist::Blocklist(const Language& lang, std::string_view text) {
    for (std::string_view line : splitLines(text)) {
        line = trimmed(line);
        const bool part = line.size() > 2 && line.front() == '*' && line.back() == '*';
        if (part) line = line.substr(1, line.size() - 2);
        const bool prefix = !part && !line.empty() && line.back() == '*';
        if (prefix) line.remove_suffix(1);
        if (line.empty()) continue;
        const auto decoded = decodeUtf8(line);
        if (!decoded) continue;
        Word w = lang.normalize(*decoded);
        if (w.empty()) continue;
        if (part)
            parts_.push_back(std::move(w));
        else if (prefix)
            prefixes_.push_back(std::move(w));
        else
            exact_.insert(std::move(w));
    }
}

bool Blocklist::blocks(const Word& word) const {
    if (exact_.count(word) != 0) return true;
    return std::any_of(prefixes_.begin(), prefixes_.end(),
                       [&](const Word& p) { return word.compare(0, p.size(), p) == 0; }) ||
           std::any_of(parts_.begin(), parts_.end(),
                       [&](const Word& p) { return word.find(p) != Word::npos; });
}

WordRules::WordRules(const Language& lang, std::string_view blocklist, std::string_view abbreviations)
    : japanese_(lang.code == "jp"), blocklist_(lang, blocklist) {
    for (std::string_view line : splitLines(abbreviations)) {
        line = trimmed(line);
        // "xx: ..." holds for language xx only.
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            if (line.substr(0, colon) != lang.code) continue;
            line = line.substr(colon + 1);
        }
        for (std::string_view item : split(line, ' '))
            if (const auto w = decodeUtf8(item); w && !w->empty())
                if (Word n = lang.normalize(*w); !n.empty()) abbreviations_.insert(std::move(n));
    }
}

std::string_view WordRules::reason(const Word& word) const {
    if (blocklist_.blocks(word)) return "blocked";
    if (abbreviations_.count(word) != 0) return "abbreviation";
    if (japanese_ && isBareSyllable(word)) return "bare syllable";
    return {};
}

std::string_view WordRules::bonusReason(const Word& word) const {
    if (const auto r = reason(word); !r.empty()) return r;
    if (!japanese_ && isRomanNumeral(word)) return "Roman numeral";
    return {};
}

WordRules wordRules(const Language& lang, const std::string& blocklistDir) {
    return WordRules(lang, readFile(blocklistDir + "/" + std::string(lang.code) + ".txt"),
                     readFile(blocklistDir + "/abbreviations.txt"));
}

bool isRomanNumeral(const Word& word) {
    if (word.size() < 2) return false;
    // Thousands, hundreds, tens, units: each a run of the unit letter with its five and ten letters.
    const char32_t digits[][3] = {{U'C', U'D', U'M'}, {U'X', U'L', U'C'}, {U'I', U'V', U'X'}};
    std::size_t at = 0;
    while (at < word.size() && at < 3 && word[at] == U'M') ++at;
    for (const auto& d : digits) {
        const char32_t one = d[0], five = d[1], ten = d[2];
        const auto is = [&](std::size_t i, char32_t c) { return i < word.size() && word[i] == c; };
        if (is(at, one) && (is(at + 1, five) || is(at + 1, ten))) {
            at += 2;
            continue;
        }
        if (is(at, five)) ++at;
        for (int k = 0; k < 3 && is(at, one); ++k) ++at;
    }
    return at == word.size();
}

bool isBareSyllable(const Word& word) {
    static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉゃゅょゎっー";
    // No Japanese word starts with "ん", a small kana or the long mark either.
    if (!word.empty() && (word[0] == U'ん' || kSmall.find(word[0]) != std::u32string_view::npos)) return true;
    return word.size() == 2 && kSmall.find(word[1]) != std::u32string_view::npos;
}

}  // namespace wordgen
