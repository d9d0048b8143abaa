#include "tools/wordgen/Sources.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "tools/wordgen/Ranking.h"
#include "tools/wordgen/ThaiTrie.h"

namespace wordgen {
namespace {

std::string_view frequencyName(const Language& lang) {
    static const std::unordered_map<std::string_view, std::string_view> kNames = {
        {"en", "english"},   {"de", "german"}, {"fr", "french"},     {"it", "italian"}, {"es", "spanish"},
        {"nl", "dutch"},     {"da", "danish"}, {"pt", "portuguese"}, {"pl", "polish"},  {"se", "swedish"},
        {"hu", "hungarian"}, {"cs", "czech"},  {"no", "norwegian"},  {"fi", "finnish"}, {"jp", "japanese"},
        {"ru", "russian"},   {"th", "thai"}};
    return kNames.at(lang.code);
}

std::string readGzip(const std::string& path) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (f == nullptr) throw std::runtime_error("cannot read " + path);
    std::string out;
    char buf[1 << 16];
    int n = 0;
    while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    gzclose(f);
    return out;
}

// A lower-case dictionary entry (names and abbreviations start with capitals and are left out).
Word lowerEntry(const Language& lang, std::string_view utf8) {
    // Most lines of the big inflected lists are longer than any wheel: count code points before decoding
    // (twice the wheel, since a decomposed letter takes two).
    const auto points = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (points > 2 * lang.maxWheel) return {};
    const auto w = decodeUtf8(utf8);
    if (!w || w->empty()) return {};
    if (lang.hasCase && !std::all_of(w->begin(), w->end(), isLowerOrCaseless)) return {};
    Word n = lang.normalize(*w);
    if (static_cast<int>(n.size()) > lang.maxWheel) return {};
    return n;
}

// Plain word lists: one word a line.
void readWordList(const Language& lang, const std::string& text, std::vector<Word>& out) {
    for (std::string_view line : splitLines(text)) {
        Word w = lowerEntry(lang, line);
        if (!w.empty()) out.push_back(std::move(w));
    }
}

// Hunspell dictionaries: a count line, then "stem/FLAGS" (optionally followed by morphology).
void readHunspell(const Language& lang, const std::string& text, std::vector<Word>& out) {
    const auto lines = splitLines(text);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const auto end = line.find_first_of("/\t ");
        if (end != std::string_view::npos) line = line.substr(0, end);
        Word w = lowerEntry(lang, line);
        if (!w.empty()) out.push_back(std::move(w));
    }
}

std::string path(const SourcePaths& p, const char* rel) {
    return p.share + "/" + rel;
}

// German nouns are capitalised and so look like names in the spelling list; the gender tags of the
// German-English dictionary tell which capitalised words are nouns (singular and plural headwords).
std::unordered_set<std::u32string> germanNouns(const SourcePaths& p) {
    std::unordered_set<std::u32string> nouns;
    const std::string text = readGzip(path(p, "dictd/freedict-deu-eng.dict.dz"));
    for (std::string_view line : splitLines(text)) {
        const auto space = line.find(' ');
        if (space == std::string_view::npos || space == 0) continue;
        const std::string_view head = line.substr(0, space);
        const std::string_view rest = line.substr(space + 1);
        if (rest.empty() || rest[0] != '/') continue;
        const auto tagStart = rest.rfind('<');
        if (tagStart == std::string_view::npos) continue;
        const std::string_view tags = rest.substr(tagStart);
        const bool noun = tags.find("masc") != std::string_view::npos ||
                          tags.find("fem") != std::string_view::npos ||
                          tags.find("neut") != std::string_view::npos || tags.rfind("<pl", 0) == 0;
        if (!noun || tags.find("geo") != std::string_view::npos) continue;
        if (const auto w = decodeUtf8(head)) nouns.insert(*w);
    }
    return nouns;
}

void readGerman(const Language& lang, const SourcePaths& p, std::vector<Word>& out) {
    const auto nouns = germanNouns(p);
    const std::string text = readFile(path(p, "dict/ngerman"));
    for (std::string_view line : splitLines(text)) {
        const auto w = decodeUtf8(line);
        if (!w || w->empty()) continue;
        const bool lowerWord = std::all_of(w->begin(), w->end(), isLowerOrCaseless);
        const bool noun =
            !lowerWord && std::all_of(w->begin() + 1, w->end(), isLowerOrCaseless) && nouns.count(*w);
        if (!lowerWord && !noun) continue;
        Word n = lang.normalize(*w);
        if (!n.empty()) out.push_back(std::move(n));
    }
}

// Usage tags of an EDICT entry that keep it out of the answers: archaic, obsolete, colloquial, slang,
// vulgar or rude words, and dialect ones ("(ksb:)").
bool japaneseRareUse(std::string_view line) {
    for (std::string_view tag : {"(arch)", "(ok)", "(obs)", "(col)", "(sl)", "(vulg)", "(X)", "(derog)"})
        if (line.find(tag) != std::string_view::npos) return true;
    return line.find(":)") != std::string_view::npos;
}

// EDICT: "KANJI [かな] /gloss/.../(P)/" or "かな /gloss/". Words are the hiragana readings; entries marked
// (P) are the common ones. Their rank comes from the frequency of the written form or of the reading.
void readJapanese(const Language& lang, const SourcePaths& p, RawWords& raw) {
    constexpr int kJapaneseUnmarkedRank = 10000;
    const std::string text = toUtf8(readFile(path(p, "edict/edict")), "EUC-JP");
    std::unordered_map<std::u32string, int> rank;
    // Ranks by the written form (kanji) as well as by the reading, so the raw list is read here.
    {
        const std::string ftext = readFile(p.frequency + "/japanese.txt");
        int r = 0;
        for (std::string_view line : splitLines(ftext)) {
            if (const auto w = decodeUtf8(line)) rank.emplace(*w, r);
            ++r;
        }
    }
    struct Entry {
        int rank;
        Word reading;
    };
    // Written forms with a common reading: their other readings are the rare, archaic or dialect ones
    // (私 is わたし and あたし; あたい, わっし and わらわ are not everyday words).
    std::unordered_set<std::string_view> markedWriting;
    for (std::string_view line : splitLines(text))
        if (line.find("(P)") != std::string_view::npos && line.find(" [") != std::string_view::npos)
            markedWriting.insert(line.substr(0, line.find(" [")));
    std::vector<Entry> common;
    std::vector<Word> unranked;
    for (std::string_view line : splitLines(text)) {
        const auto slash = line.find(" /");
        if (slash == std::string_view::npos) continue;
        std::string_view head = line.substr(0, slash);
        std::string_view reading = head;
        if (const auto open = head.find(" ["); open != std::string_view::npos) {
            const auto close = head.find(']', open);
            if (close == std::string_view::npos) continue;
            reading = head.substr(open + 2, close - open - 2);
            head = head.substr(0, open);
        }
        const auto r = decodeUtf8(reading);
        const auto h = decodeUtf8(head);
        if (!r || !h) continue;
        Word w = lang.normalize(*r);
        if (w.empty()) continue;
        raw.valid.push_back(w);
        const bool marked = line.find("(P)") != std::string_view::npos;
        if (!marked && markedWriting.count(line.substr(0, line.find(" [")))) continue;
        if (japaneseRareUse(line)) continue;
        int best = 1 << 30;
        if (const auto it = rank.find(*h); it != rank.end()) best = it->second;
        const int byWriting = best;
        if (const auto it = rank.find(*r); it != rank.end()) best = std::min(best, it->second);
        // Unmarked entries count only when their written (kanji) form is among the list's words: a bare
        // reading matches too many rare entries.
        if (marked ? best < (1 << 30) : (*h != *r && byWriting < kJapaneseUnmarkedRank))
            common.push_back({marked ? best : byWriting, std::move(w)});
        else if (marked)
            unranked.push_back(std::move(w));
    }
    std::stable_sort(common.begin(), common.end(),
                     [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
    for (auto& e : common) raw.ranked.push_back(std::move(e.reading));
    // Common entries the frequency list does not reach (mostly words written in kana) follow in a
    // spread order, so the longer wheels of later levels still find common words.
    std::sort(unranked.begin(), unranked.end(), [](const Word& a, const Word& b) {
        const auto ka = spreadKey(a), kb = spreadKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    raw.ranked.insert(raw.ranked.end(), unranked.begin(), unranked.end());
}

// Thai: the words both dictionaries know; `entries` receives every word-break entry (any length).
void readThai(const Language& lang, const SourcePaths& p, RawWords& raw, std::vector<Word>& entries) {
    std::vector<Word> hun;
    readHunspell(lang, readFile(path(p, "hunspell/th_TH.dic")), hun);
    const std::unordered_set<Word> inHunspell(hun.begin(), hun.end());
    for (const std::u32string& w : readThaiTrie(readFile(path(p, "libthai/thbrk.tri")))) {
        Word n = lang.normalize(w);
        if (n.empty()) continue;
        if (inHunspell.count(n)) raw.valid.push_back(n);
        entries.push_back(std::move(n));
    }
}

std::vector<Word> readCommonExtra(const Language& lang, const SourcePaths& p) {
    const std::string file = p.common + "/" + std::string(lang.code) + ".txt";
    std::vector<Word> out;
    if (!std::filesystem::exists(file)) return out;
    for (std::string_view line : splitLines(readFile(file))) {
        if (line.front() == '#') continue;
        if (const auto w = decodeUtf8(line))
            if (Word n = lang.normalize(*w); !n.empty()) out.push_back(std::move(n));
    }
    return out;
}

std::unordered_map<Word, int> englishRanks(const SourcePaths& p) {
    std::unordered_map<Word, int> out;
    const auto list = readFrequency(languages()[0], p);
    for (std::size_t i = 0; i < list.size(); ++i) out.emplace(list[i], static_cast<int>(i));
    return out;
}

// The lists of the other languages written in Latin letters (not English), word -> rank.
std::vector<std::unordered_map<Word, int>> otherListRanks(const Language& lang, const SourcePaths& p) {
    std::vector<std::unordered_map<Word, int>> out;
    for (const Language& other : languages()) {
        if (other.index == 0 || other.code == lang.code || !other.isLetter(U'A')) continue;
        auto& ranks = out.emplace_back();
        const auto list = readFrequency(other, p);
        for (std::size_t i = 0; i < list.size(); ++i) ranks.emplace(list[i], static_cast<int>(i));
    }
    return out;
}

}  // namespace

std::vector<Word> readFrequency(const Language& lang, const SourcePaths& paths) {
    const std::string file = paths.frequency + "/" + std::string(frequencyName(lang)) + ".txt";
    std::vector<Word> out;
    const std::string text = readFile(file);
    for (std::string_view line : splitLines(text)) {
        const auto w = decodeUtf8(line);
        if (!w || w->empty()) continue;
        Word n = lang.normalize(*w);
        if (!n.empty()) out.push_back(std::move(n));
    }
    return out;
}

RawWords loadSources(const Language& lang, const SourcePaths& p) {
    RawWords raw;
    const std::string_view c = lang.code;
    if (c == "en") {
        // scowl sorts English words into levels of commonness (10 most common ... 95 rarest).
        std::vector<std::vector<Word>> byLevel;
        for (const char* level : {"10", "20", "35", "40", "50"}) {
            byLevel.emplace_back();
            for (const char* kind : {"english-words.", "american-words."})
                readWordList(lang, readFile(path(p, "dict/scowl/") + kind + level), byLevel.back());
            raw.valid.insert(raw.valid.end(), byLevel.back().begin(), byLevel.back().end());
        }
        // Answers: the frequency list's words of the common levels first, then the other words of the two
        // most common levels (in a fixed shuffled order, so no alphabet runs through the packs).
        const std::unordered_set<Word> common(raw.valid.begin(), raw.valid.end());
        for (const Word& w : readFrequency(lang, p))
            if (common.count(w)) raw.ranked.push_back(w);
        const std::unordered_set<Word> ranked(raw.ranked.begin(), raw.ranked.end());
        for (std::size_t level = 0; level < 2; ++level) {
            std::vector<std::pair<std::uint64_t, Word>> rest;
            for (const Word& w : byLevel[level])
                if (!ranked.count(w))
                    rest.emplace_back(std::hash<std::u32string>{}(w)*0x9E3779B97F4A7C15ull, w);
            std::sort(rest.begin(), rest.end());
            for (auto& [key, w] : rest) raw.ranked.push_back(std::move(w));
        }
        std::vector<Word> bonus;
        readWordList(lang, readFile(path(p, "dict/american-english")), bonus);
        raw.valid.insert(raw.valid.end(), bonus.begin(), bonus.end());
        return raw;
    }
    if (c == "jp") {
        readJapanese(lang, p, raw);
        return raw;
    }
    std::vector<Word> thaiEntries;
    if (c == "th") {
        readThai(lang, p, raw, thaiEntries);
    } else if (c == "de") {
        readGerman(lang, p, raw.valid);
    } else if (c == "pl") {
        readHunspell(lang, toUtf8(readFile(path(p, "hunspell/pl_PL.dic")), "ISO-8859-2"), raw.valid);
        // Inflected forms are valid bonus words, but answers stay dictionary stems (checked below).
    } else if (c == "hu" || c == "cs" || c == "ru") {
        const std::string name = c == "hu" ? "hu_HU" : c == "cs" ? "cs_CZ" : "ru_RU";
        readHunspell(lang, readFile(p.share + "/hunspell/" + name + ".dic"), raw.valid);
    } else if (c == "fi") {
        readWordList(lang, readFile(p.pythonLib + "/xkcdpass/static/fin-kotus"), raw.valid);
    } else {
        static const std::unordered_map<std::string_view, std::pair<const char*, const char*>> kLists = {
            {"fr", {"dict/french", nullptr}},       {"it", {"dict/italian", nullptr}},
            {"es", {"dict/spanish", nullptr}},      {"nl", {"dict/dutch", nullptr}},
            {"da", {"dict/danish", nullptr}},       {"pt", {"dict/portuguese", nullptr}},
            {"se", {"dict/swedish", "ISO-8859-1"}}, {"no", {"dict/bokmaal", "ISO-8859-1"}}};
        const auto& [rel, enc] = kLists.at(c);
        std::string text = readFile(path(p, rel));
        if (enc != nullptr) text = toUtf8(text, enc);
        readWordList(lang, text, raw.valid);
    }
    const std::unordered_set<Word> known(raw.valid.begin(), raw.valid.end());
    Ranking ranking = rankByFrequency(lang, readFrequency(lang, p), known, englishRanks(p),
                                      otherListRanks(lang, p), readCommonExtra(lang, p));
    raw.ranked = std::move(ranking.ranked);
    for (const auto& [why, n] : ranking.dropped) raw.dropped.emplace_back(why, n);
    if (c == "pl") readWordList(lang, readFile(path(p, "dict/polish")), raw.valid);
    if (!ranking.english.empty())
        std::erase_if(raw.valid, [&](const Word& w) { return ranking.english.count(w) != 0; });
    if (c == "th") {
        // Much of the Thai frequency list is mis-encoded, so the words both Thai dictionaries know
        // follow the ranked ones by how many word-break entries are built on them.
        const std::unordered_set<Word> ranked(raw.ranked.begin(), raw.ranked.end());
        std::vector<Word> rest;
        for (const Word& w : raw.valid)
            if (!ranked.count(w)) rest.push_back(w);
        std::sort(rest.begin(), rest.end());
        rest.erase(std::unique(rest.begin(), rest.end()), rest.end());
        const auto byUse = rankByCompounds(rest, thaiEntries, 1);
        raw.ranked.insert(raw.ranked.end(), byUse.begin(), byUse.end());
        raw.dropped.emplace_back("used in no other entry", static_cast<int>(rest.size() - byUse.size()));
    }
    return raw;
}

}  // namespace wordgen
