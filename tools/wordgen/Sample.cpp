#include "tools/wordgen/Sample.h"

#include "tools/wordgen/Formats.h"

namespace wordgen {
namespace {

std::string joinWords(const std::vector<Word>& words) {
    std::string out;
    for (const Word& w : words) out += (out.empty() ? "" : " ") + encodeUtf8(w);
    return out;
}

template <typename Level, typename Line>
void parts(std::string& out, const std::vector<Level>& levels, int perPart, Line line) {
    const int n = static_cast<int>(levels.size());
    for (const int from : {0, n / 2 - perPart / 2, n - perPart})
        for (int i = std::max(0, from); i < std::min(n, from + perPart); ++i)
            out += std::to_string(i) + " " + line(levels[static_cast<std::size_t>(i)]) + "\n";
}

}  // namespace

std::string sampleText(const Language& lang, const ResourceReader& read, int perPart) {
    std::vector<std::string> errors;
    std::string out = "== " + std::string(lang.code) + " connect\n";
    ConnectText text;
    text.main = read(connectPath(lang), true).value_or("");
    if (lang.index == 0) {
        text.bonus = read(connectBonusPath(lang), true).value_or("");
        text.star = read(connectStarPath(lang), true).value_or("");
    }
    parts(out, parseConnect(lang, text, errors), perPart, [](const ConnectLevel& l) {
        return "[" + encodeUtf8(l.letters) + "] " + joinWords(l.answers) + " | " + encodeUtf8(l.star) +
               " | " + joinWords(l.bonus);
    });
    if (!lang.hasCross()) return out;
    out += "== " + std::string(lang.code) + " crossword\n";
    const auto cross = parseLevelList(read(crossLevelsPath(lang), true).value_or("{}"), errors);
    parts(out, cross, perPart, [](const CrossLevel& l) {
        std::vector<Word> words;
        for (const auto& p : l.words) words.push_back(p.word);
        return "[" + encodeUtf8(l.letters) + "] " + joinWords(words);
    });
    return out;
}

}  // namespace wordgen
