#include "tools/wordgen/Validator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "tools/wordgen/Formats.h"
#include "tools/wordgen/Grid.h"
#include "tools/wordgen/Lexicon.h"

namespace wordgen {
namespace {

void noBlankLines(const std::string& text, const std::string& file, Report& r) {
    if (text.empty()) return;
    if (text.find('\r') != std::string::npos) r.errors.push_back(file + ": carriage return");
    if (text.front() == '\n' || text.find("\n\n") != std::string::npos)
        r.errors.push_back(file + ": blank line");
}

bool inAlphabet(const Language& lang, const Word& w) {
    return !w.empty() && std::all_of(w.begin(), w.end(), [&](char32_t c) { return lang.isLetter(c); });
}

std::optional<std::string> need(const ResourceReader& read, const std::string& path, bool zipped, Report& r) {
    auto text = read(path, zipped);
    if (!text) r.errors.push_back(path + ": missing or unreadable");
    return text;
}

// What every shipped word must pass whatever the dictionary: the language's rules, one spelling of
// Russian е/ё, no bare Japanese syllables.
void checkWord(const Language& lang, const WordRules* rules, const Word& w, bool bonus,
               const std::string& where, Report& r) {
    std::string_view why;
    // Roman numerals are kept out of the dictionary-only words, but common words ("MIX") may be bonus
    // words: the files do not tell which a bonus word was, so only the rules of all words are checked.
    (void)bonus;
    if (rules != nullptr) why = rules->reason(w);
    if (why.empty() && lang.code == "ru" && w.find(U'Ё') != Word::npos) why = "written with Ё";
    if (why.empty() && lang.code == "jp" && isBareSyllable(w)) why = "bare syllable";
    if (!why.empty()) r.errors.push_back(where + ": " + std::string(why) + " word " + encodeUtf8(w));
}

// The star word names an answer (compared in upper case) and marks at least one cell.
void checkStar(const Language& lang, const Word& star, const std::vector<Word>& answers,
               const std::string& where, Report& r) {
    if (star.empty()) return;
    const Word up = upper(star);
    if (std::find(answers.begin(), answers.end(), up) == answers.end())
        r.errors.push_back(where + ": star word " + encodeUtf8(star) + " is no answer");
    if (lang.hasCase &&
        std::count_if(star.begin(), star.end(), [](char32_t c) { return lower(c) == c; }) == 0)
        r.errors.push_back(where + ": star word without lower-case star cells");
}

void checkBonus(const Language& lang, const Word& letters, const std::vector<Word>& answers,
                const std::vector<Word>& bonus, const std::string& where, Report& r,
                const WordRules* rules = nullptr) {
    std::unordered_set<Word> seen;
    for (const Word& b : bonus) {
        checkWord(lang, rules, b, true, where, r);
        if (!inAlphabet(lang, b))
            r.errors.push_back(where + ": bonus word with a foreign letter: " + encodeUtf8(b));
        if (!spellable(b, letters))
            r.errors.push_back(where + ": bonus word not spellable: " + encodeUtf8(b));
        if (std::find(answers.begin(), answers.end(), b) != answers.end())
            r.errors.push_back(where + ": bonus word is an answer: " + encodeUtf8(b));
        if (!seen.insert(b).second) r.errors.push_back(where + ": bonus word repeated: " + encodeUtf8(b));
    }
}

void checkAnswers(const Language& lang, const Word& letters, const std::vector<Word>& answers,
                  const std::string& where, Report& r, const WordRules* rules = nullptr) {
    if (!inAlphabet(lang, letters)) r.errors.push_back(where + ": letters with a foreign character");
    if (answers.empty()) r.errors.push_back(where + ": no answers");
    std::unordered_set<Word> seen;
    for (const Word& a : answers) {
        checkWord(lang, rules, a, false, where, r);
        if (!inAlphabet(lang, a) || static_cast<int>(a.size()) < 2)
            r.errors.push_back(where + ": bad answer " + encodeUtf8(a));
        if (!spellable(a, letters)) r.errors.push_back(where + ": answer not spellable: " + encodeUtf8(a));
        if (!seen.insert(a).second) r.errors.push_back(where + ": answer repeated: " + encodeUtf8(a));
    }
    r.words += static_cast<int>(answers.size());
}

void checkCount(bool english, int levels, int expected, int expectedPacks, const std::string& what,
                Report& r) {
    if (levels != expected)
        r.errors.push_back(what + ": " + std::to_string(levels) + " levels, expected " +
                           std::to_string(expected));
    if (expectedPacks >= 0 && packCountFor(english, levels) != expectedPacks)
        r.errors.push_back(what + ": levels do not fill " + std::to_string(expectedPacks) + " packs");
}

// Difficulty never falls: no level has a smaller wheel or fewer answers than the level before.
void checkClimb(const Language& lang, const std::vector<ConnectLevel>& levels, Report& r) {
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const std::string where = connectPath(lang) + " level " + std::to_string(i);
        if (levels[i].letters.size() < levels[i - 1].letters.size())
            r.errors.push_back(where + ": wheel smaller than before");
        if (levels[i].answers.size() < levels[i - 1].answers.size())
            r.errors.push_back(where + ": fewer answers than before");
    }
}

// The game makes a wheel key only of a letter some answer uses: the longest answer uses them all.
void checkWheelFilled(const ConnectLevel& l, const std::string& where, Report& r) {
    const bool filled = std::any_of(l.answers.begin(), l.answers.end(),
                                    [&](const Word& a) { return a.size() == l.letters.size(); });
    if (!filled) r.errors.push_back(where + ": no answer uses every letter of the wheel");
}

std::vector<ConnectLevel> checkConnect(const Language& lang, int expected, const ResourceReader& read,
                                       Report& r, const WordRules* rules) {
    ConnectText text;
    const auto main = need(read, connectPath(lang), true, r);
    if (!main) return {};
    text.main = *main;
    noBlankLines(text.main, connectPath(lang), r);
    if (lang.index == 0) {
        text.bonus = need(read, connectBonusPath(lang), true, r).value_or("");
        text.star = need(read, connectStarPath(lang), true, r).value_or("");
        noBlankLines(text.bonus, connectBonusPath(lang), r);
        noBlankLines(text.star, connectStarPath(lang), r);
    }
    const auto levels = parseConnect(lang, text, r.errors);
    const int packs = expected == lang.connectLevels ? lang.connectPacks : -1;
    checkCount(lang.index == 0, static_cast<int>(levels.size()), expected, packs, connectPath(lang), r);
    std::unordered_set<Word> sets;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const ConnectLevel& l = levels[i];
        const std::string where = connectPath(lang) + " level " + std::to_string(i);
        checkAnswers(lang, l.letters, l.answers, where, r, rules);
        checkStar(lang, l.star, l.answers, where, r);
        checkBonus(lang, l.letters, l.answers, l.bonus, where, r, rules);
        checkWheelFilled(l, where, r);
        if (!sets.insert(signatureOf(l.letters)).second)
            r.errors.push_back(where + ": letter set used before");
    }
    checkClimb(lang, levels, r);
    r.levels += static_cast<int>(levels.size());
    return levels;
}

void checkSharedSets(const std::vector<ConnectLevel>& connect, const std::vector<CrossLevel>& cross,
                     const std::string& file, Report& r) {
    if (cross.empty() || connect.empty()) return;
    std::unordered_set<Word> sets;
    for (const auto& l : connect) sets.insert(signatureOf(l.letters));
    const auto shared = std::count_if(cross.begin(), cross.end(), [&](const CrossLevel& l) {
        return sets.count(signatureOf(l.letters)) != 0;
    });
    if (static_cast<double>(shared) >= kMaxSharedLetterSets * static_cast<double>(cross.size()))
        r.errors.push_back(file + ": " + std::to_string(shared) + " of " + std::to_string(cross.size()) +
                           " letter sets are connect levels' too");
}

// Crossword files of a level list plus its bonus and star lines (daily: bonus keyed by letters).
void checkCrosswords(const Language& lang, const std::vector<CrossLevel>& levels, const std::string& file,
                     Report& r, const WordRules* rules) {
    std::unordered_set<Word> sets;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const CrossLevel& l = levels[i];
        const std::string where = file + " level " + std::to_string(i);
        std::vector<Word> answers;
        for (const auto& p : l.words) answers.push_back(p.word);
        checkAnswers(lang, l.letters, answers, where, r, rules);
        for (const std::string& p : gridProblems(l)) r.errors.push_back(where + ": " + p);
        if (l.rows > kMaxGridSide || l.columns > kMaxGridSide) r.errors.push_back(where + ": grid too large");
        if (!sets.insert(signatureOf(l.letters)).second)
            r.errors.push_back(where + ": letter set used before");
    }
    r.levels += static_cast<int>(levels.size());
}

std::vector<Word> answersOf(const CrossLevel& l) {
    std::vector<Word> out;
    for (const auto& p : l.words) out.push_back(p.word);
    return out;
}

std::vector<CrossLevel> checkCross(const Language& lang, int expected, const ResourceReader& read, Report& r,
                                   const WordRules* rules) {
    const auto json = need(read, crossLevelsPath(lang), true, r);
    const auto bonus = need(read, crossBonusPath(lang), true, r);
    const auto star = need(read, crossStarPath(lang), true, r);
    if (!json || !bonus || !star) return {};
    const auto levels = parseLevelList(*json, r.errors);
    const int packs = expected == lang.crossLevels ? lang.crossPacks : -1;
    checkCount(lang.index == 0, static_cast<int>(levels.size()), expected, packs, crossLevelsPath(lang), r);
    checkCrosswords(lang, levels, crossLevelsPath(lang), r, rules);
    noBlankLines(*bonus, crossBonusPath(lang), r);
    noBlankLines(*star, crossStarPath(lang), r);
    const auto bonusLines = parsePairs(*bonus, crossBonusPath(lang), r.errors);
    if (bonusLines.size() != levels.size())
        r.errors.push_back(crossBonusPath(lang) + ": not one line per level");
    for (std::size_t i = 0; i < std::min(bonusLines.size(), levels.size()); ++i)
        checkBonus(lang, levels[i].letters, answersOf(levels[i]), splitWords(bonusLines[i].second),
                   crossBonusPath(lang) + " line " + std::to_string(i), r, rules);
    std::unordered_map<std::string, std::size_t> byLetters;
    for (std::size_t i = 0; i < levels.size(); ++i) byLetters.emplace(encodeUtf8(levels[i].letters), i);
    std::unordered_set<std::string> seen;
    for (const auto& [key, value] : parsePairs(*star, crossStarPath(lang), r.errors)) {
        const auto it = byLetters.find(key);
        if (it == byLetters.end() || !seen.insert(key).second) {
            r.errors.push_back(crossStarPath(lang) + ": letters of no level or repeated: " + key);
            continue;
        }
        checkStar(lang, decodeUtf8(value).value_or(Word{}), answersOf(levels[it->second]),
                  crossStarPath(lang), r);
    }
    return levels;
}

void checkChapters(const Language& lang, const ResourceReader& read, Report& r) {
    const std::string path(lang.chapterPath);
    const auto text = need(read, path, false, r);
    if (!text) return;
    noBlankLines(*text, path, r);
    const auto lines = splitLines(*text);
    if (lines.empty()) {
        r.errors.push_back(path + ": empty");
        return;
    }
    const int packs = std::max(lang.connectPacks, lang.crossPacks);
    const auto names = [&](std::string_view line) {
        const auto parts = split(line, ',');
        for (std::string_view p : parts)
            if (p.empty() || p.front() == ' ' || p.back() == ' ')
                r.errors.push_back(path + ": empty or padded name");
        return static_cast<int>(parts.size());
    };
    const int pages = names(lines[0]);
    int packNames = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) packNames += names(lines[i]);
    if (pages != pageCountFor(packs)) r.errors.push_back(path + ": " + std::to_string(pages) + " page names");
    if (packNames != packs) r.errors.push_back(path + ": " + std::to_string(packNames) + " pack names");
}

}  // namespace

void Report::merge(const Report& other) {
    errors.insert(errors.end(), other.errors.begin(), other.errors.end());
    levels += other.levels;
    words += other.words;
}

Expectation shippedExpectation(const Language& lang) {
    return {lang.connectLevels, lang.crossLevels, true};
}

Report validateLanguage(const Language& lang, const Expectation& expect, const ResourceReader& read) {
    Report r;
    const auto connect = checkConnect(lang, expect.connectLevels, read, r, expect.rules);
    if (expect.crossLevels > 0)
        checkSharedSets(connect, checkCross(lang, expect.crossLevels, read, r, expect.rules),
                        crossLevelsPath(lang), r);
    if (expect.chapters) checkChapters(lang, read, r);
    return r;
}

Report validateDaily(const ResourceReader& read, int count, const WordRules* rules) {
    Report r;
    const Language& en = languages()[0];
    const auto json = need(read, std::string(kDailyLevelsPath), true, r);
    const auto bonus = need(read, std::string(kDailyBonusPath), true, r);
    if (!json || !bonus) return r;
    const auto levels = parseLevelList(*json, r.errors);
    checkCount(true, static_cast<int>(levels.size()), count, -1, std::string(kDailyLevelsPath), r);
    checkCrosswords(en, levels, std::string(kDailyLevelsPath), r, rules);
    {
        Report connect;  // its own faults are the English check's to report
        checkSharedSets(checkConnect(en, en.connectLevels, read, connect, nullptr), levels,
                        std::string(kDailyLevelsPath), r);
    }
    noBlankLines(*bonus, std::string(kDailyBonusPath), r);
    std::unordered_map<std::string, std::size_t> byLetters;
    for (std::size_t i = 0; i < levels.size(); ++i) byLetters.emplace(encodeUtf8(levels[i].letters), i);
    std::unordered_set<std::string> seen;
    for (const auto& [key, value] : parsePairs(*bonus, std::string(kDailyBonusPath), r.errors)) {
        const auto it = byLetters.find(key);
        if (it == byLetters.end() || !seen.insert(key).second) {
            r.errors.push_back(std::string(kDailyBonusPath) + ": letters of no level or repeated: " + key);
            continue;
        }
        checkBonus(en, levels[it->second].letters, answersOf(levels[it->second]), splitWords(value),
                   std::string(kDailyBonusPath), r, rules);
    }
    // Three thirds of rising difficulty: more words, on more letters.
    if (static_cast<int>(levels.size()) == count && count >= 3) {
        const auto third = [&](int k) {
            double sum = 0;
            for (int i = k * count / 3; i < (k + 1) * count / 3; ++i)
                sum += static_cast<double>(levels[static_cast<std::size_t>(i)].words.size()) * 10 +
                       static_cast<double>(levels[static_cast<std::size_t>(i)].letters.size());
            return sum;
        };
        if (!(third(0) < third(1) && third(1) < third(2)))
            r.errors.push_back(std::string(kDailyLevelsPath) +
                               ": difficulty does not rise over the three thirds");
    }
    return r;
}

namespace {

// A rough English stem, the same for a word's inflections: "carried", "carries" -> "carr"; "running" ->
// "run"; "makes", "making" -> "mak".
std::string roughStem(std::string w) {
    const auto ends = [&](std::string_view e) {
        return w.size() >= e.size() + 3 && w.compare(w.size() - e.size(), e.size(), e) == 0;
    };
    bool doubled = false;  // "running", "stopped": the doubled consonant goes too
    for (std::string_view e : {"ies", "ied", "ier", "iest", "ing", "est", "ed", "er", "es", "'s", "s"})
        if (ends(e)) {
            w.resize(w.size() - e.size());
            doubled = e == "ing" || e == "est" || e == "ed" || e == "er";
            break;
        }
    if (doubled && w.size() >= 4 && w[w.size() - 1] == w[w.size() - 2] &&
        std::string_view("aeiouls").find(w.back()) == std::string_view::npos)
        w.pop_back();  // "running" -> "runn" -> "run"
    if (w.size() >= 4 && (w.back() == 'e' || w.back() == 'y' || w.back() == 'i')) w.pop_back();
    return w;
}

}  // namespace

bool exampleShowsWord(std::string_view example, std::string_view word) {
    const auto lowered = [](std::string_view text) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    };
    const std::string w = lowered(word);
    if (w.empty()) return false;
    const std::string stem = roughStem(w);
    const std::string text = lowered(example);
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && !(text[at] >= 'a' && text[at] <= 'z')) ++at;
        std::size_t end = at;
        while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '\'')) ++end;
        const std::string token = text.substr(at, end - at);
        if (!token.empty() && (token == w || token == stem || roughStem(token) == stem)) return true;
        at = end;
    }
    return false;
}

Report validateAgainstDictionary(const Language& lang, const ResourceReader& read,
                                 const std::function<bool(const Word&)>& isWord, double commonAccentShare) {
    Report r;
    std::vector<std::string> errors;  // format faults are validateLanguage's to report
    ConnectText text;
    text.main = read(connectPath(lang), true).value_or("");
    if (lang.index == 0) {
        text.bonus = read(connectBonusPath(lang), true).value_or("");
        text.star = read(connectStarPath(lang), true).value_or("");
    }
    const auto connect = parseConnect(lang, text, errors);
    std::vector<Word> answers, bonus;
    for (const auto& l : connect) {
        answers.insert(answers.end(), l.answers.begin(), l.answers.end());
        bonus.insert(bonus.end(), l.bonus.begin(), l.bonus.end());
    }
    if (lang.hasCross())
        for (const auto& l : parseLevelList(read(crossLevelsPath(lang), true).value_or("{}"), errors))
            for (const auto& p : l.words) answers.push_back(p.word);
    int missing = 0;
    for (const auto* list : {&answers, &bonus})
        for (const Word& w : *list)
            if (!isWord(w) && ++missing <= 20)
                r.errors.push_back(std::string(lang.code) + ": not in the dictionary: " + encodeUtf8(w));
    if (missing > 20)
        r.errors.push_back(std::string(lang.code) + ": " + std::to_string(missing) +
                           " words not in the dictionary");
    std::sort(answers.begin(), answers.end());
    answers.erase(std::unique(answers.begin(), answers.end()), answers.end());
    const auto accented = std::count_if(answers.begin(), answers.end(), [](const Word& w) {
        return std::any_of(w.begin(), w.end(), [](char32_t c) { return c > 0x7F; });
    });
    const double share =
        answers.empty() ? 0.0 : static_cast<double>(accented) / static_cast<double>(answers.size());
    if (lang.hasCase && share < 0.5 * commonAccentShare)
        r.errors.push_back(std::string(lang.code) + ": " + std::to_string(share) +
                           " of the answers carry accents, the dictionary's common words " +
                           std::to_string(commonAccentShare));
    r.words += static_cast<int>(answers.size());
    return r;
}

Report validateDefinitions(const ResourceReader& read) {
    Report r;
    const std::string vellum(kConnectDefinitionsPath), cross(kCrossDefinitionsPath);
    const auto connectText = need(read, vellum, true, r);
    const auto crossText = need(read, cross, true, r);
    if (!connectText || !crossText) return r;
    const auto bad = [&](const std::string& file, const std::string& what) {
        r.errors.push_back(file + ": " + what);
    };
    try {
        std::unordered_set<std::string> seen;
        const auto doc = nlohmann::json::parse(*connectText);
        for (const auto& e : doc.at("item")) {
            const auto word = e.at("word").get<std::string>();
            if (word.empty() || !seen.insert(word).second) bad(vellum, "empty or repeated word " + word);
            if (e.at("meanPart").empty()) bad(vellum, "no meanings for " + word);
            for (const auto& p : e.at("meanPart")) {
                if (p.at("type").get<std::string>().empty() || p.at("mean").empty())
                    bad(vellum, "empty part of " + word);
                for (const auto& m : p.at("mean")) {
                    const auto& ma = m.at("meanAndex");
                    if (ma.empty() || ma[0].get<std::string>().empty())
                        bad(vellum, "empty meaning of " + word);
                    for (std::size_t k = 1; k < ma.size(); ++k)
                        if (!exampleShowsWord(ma[k].get<std::string>(), word))
                            bad(vellum, "example without the word " + word + ": " + ma[k].get<std::string>());
                }
            }
            ++r.words;
        }
    } catch (const nlohmann::json::exception& e) {
        bad(vellum, std::string("bad record: ") + e.what());
    }
    try {
        std::unordered_set<Word> seen;
        for (const auto& e : nlohmann::json::parse(*crossText)) {
            const auto word = e.at("Word").get<std::string>();
            if (word.empty() || !seen.insert(upper(decodeUtf8(word).value_or(Word{}))).second)
                bad(cross, "empty or repeated word " + word);
            if (e.at("PartOfSpeechMeanings").empty()) bad(cross, "no meanings for " + word);
            for (const auto& p : e.at("PartOfSpeechMeanings"))
                if (p.at("PartOfSpeech").get<std::string>().empty() || p.at("MeaningList").empty())
                    bad(cross, "empty part of " + word);
            ++r.words;
        }
    } catch (const nlohmann::json::exception& e) {
        bad(cross, std::string("bad record: ") + e.what());
    }
    return r;
}

}  // namespace wordgen
