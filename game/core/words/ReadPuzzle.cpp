/*
 * Loads the word files of the current language into static tables and picks out the bonus and star
 * words of a single level. initLanguage syncs the saved progress when asked, empties the connect
 * maps, and hands over to the English or the other reader, which rebuild the level lists and may
 * call CrossInit. A level index is the position of its line among the file's non-empty lines, so
 * the readers never drop a level. Connect words are found by the level's letters, crossword bonus
 * words by index. The read... lookups leave their result in moreW and sW, which hold one level at
 * a time.
 */
#include "game/core/words/ReadPuzzle.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Utf8.h"
#include "game/core/language/Languages.h"
#include "game/core/startup/CoreLinks.h"
#include "game/core/state/ShareClass.h"
#include "game/core/widgets/Generalfunction.h"

namespace game {

namespace {

// Same order as the language indices; these codes become part of the resource paths built below.
constexpr std::array<std::string_view, ShareClass::kLanguageCount> kFileCodes = {
    "en", "de", "fr", "it", "es", "nl", "da", "pt", "pl", "se", "hu", "cs", "no", "fi", "jp", "ru", "th"};

// The lines of one word file with each line cut into its "-" parts.
std::vector<std::vector<std::u32string>> readLineFile(const std::string& path) {
    std::vector<std::vector<std::u32string>> result;
    for (const std::u32string& line : ReadPuzzle::lines(Generalfunction::readZipTxt(path))) {
        result.push_back(ReadPuzzle::split(line, U'-'));
    }
    return result;
}

// Lines too short for their format are kept where they stand (so no level shifts) and reported once
// per file.
void reportShortLines(const std::string& path, int count, int needed) {
    if (count == 0) return;
    engine::logWarning(path + ": " + std::to_string(count) + " line(s) with fewer than " +
                       std::to_string(needed) + " \"-\" parts");
}

// letters "-" value files: the first value given for a letters string wins.
void readPairs(const std::string& path, ReadPuzzle::WordMap& into) {
    int shortLines = 0;
    for (auto& parts : readLineFile(path)) {
        if (parts.size() < 2) {
            ++shortLines;
            continue;
        }
        // Later parts of the line are ignored. A repeated letters string leaves the stored value
        // unchanged.
        into.try_emplace(std::move(parts[0]), std::move(parts[1]));
    }
    reportShortLines(path, shortLines, 2);
}

// Moves the part out of the line, so each index may be taken only once per line.
std::u32string partOrEmpty(std::vector<std::u32string>& parts, std::size_t i) {
    return i < parts.size() ? std::move(parts[i]) : std::u32string{};
}

template <class T>
std::optional<T> at(const std::vector<T>& items, int index) {
    // The negative test must come before the cast, which would turn -1 into a huge index. A found
    // item is returned as a copy.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return std::nullopt;
    return items[static_cast<std::size_t>(index)];
}

}  // namespace

std::vector<std::u32string> ReadPuzzle::lines(std::string_view utf8Text) {
    const std::u32string text = engine::io::utf8ToUtf32(utf8Text);
    std::vector<std::u32string> result;
    std::size_t start = 0;
    // Runs one step past the last character so that a final line without a line break is still
    // kept. The gap inside a CR LF pair is empty and dropped, so "a\r\nb" gives two lines.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\r' || text[i] == U'\n') {
            if (i > start) result.emplace_back(text, start, i - start);
            start = i + 1;
        }
    }
    return result;
}

// Gives at least one part even for empty text, which is why callers can use parts[0] unchecked.
// "a--b" cut at "-" gives "a", an empty part and "b".
std::vector<std::u32string> ReadPuzzle::split(std::u32string_view text, char32_t separator) {
    std::vector<std::u32string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::u32string_view::npos ? std::u32string_view::npos : at - start));
        if (at == std::u32string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view ReadPuzzle::fileCode(int language) {
    if (language <= lang::English || language >= static_cast<int>(kFileCodes.size()))
        return kFileCodes[lang::English];
    return kFileCodes[static_cast<std::size_t>(language)];
}

std::string ReadPuzzle::GetCountryFilePath() {
    return std::string(fileCode(ShareClass::languenow));
}

void ReadPuzzle::init() {
    initLanguage(-1);
    // Both links are called after the level data has been loaded.
    CoreLinks::call(CoreLinks::get().checkDailyBox);
    CoreLinks::call(CoreLinks::get().loadDefinitions);
}

void ReadPuzzle::initLanguage(int n) {
    if (n == -1) {
        n = ShareClass::languenow;
        tongbujdu();
    }
    // The readers keep the first value stored for a key, so words left from the previous language
    // would win over the new ones if these maps were not emptied first.
    Dic.clear();
    sDic.clear();
    DailyChallengeInit();
    if (n != 0) {
        initOther(n);
    } else {
        initEnglish();
    }
}

void ReadPuzzle::tongbujdu() {
    engine::io::Preferences& prefs = engine::io::Preferences::shared();
    const std::string nowKey = ShareClass::NOWL();
    const std::string finishKey = ShareClass::FINISHNUM();
    // The first key is seeded from the finished count, then the finished count is raised to it if
    // lower. With no first key and 12 finished, both become 12; with 14 and 10 stored, the
    // finished count becomes 14; with 14 and 20, nothing changes.
    if (!prefs.hasKey(nowKey)) prefs.setInt(nowKey, prefs.getInt(finishKey, 0));
    const int now = prefs.getInt(nowKey);
    if (prefs.getInt(finishKey) < now) prefs.setInt(finishKey, now);
}

void ReadPuzzle::initEnglish() {
    CrossInit();
    const std::string code = GetCountryFilePath();
    const std::string levelPath = "English/" + code + "_levelword";
    levelword.clear();
    levelletter.clear();
    int shortLines = 0;
    for (auto& parts : readLineFile(levelPath)) {
        // A short line is counted but still pushed with empty parts, which keeps both lists
        // equally long and later levels at their index.
        if (parts.size() < 2) ++shortLines;
        levelletter.push_back(partOrEmpty(parts, 0));
        levelword.push_back(partOrEmpty(parts, 1));
    }
    reportShortLines(levelPath, shortLines, 2);
    readPairs("English/" + code + "_eword", Dic);
    readPairs("English/" + code + "_sword", sDic);
}

void ReadPuzzle::initOther(int /*n*/) {
    // The crossword files are read only where the language allows that mode, while English reads
    // them unconditionally.
    if (ShareClass::isAllowCross()) CrossInit();
    const std::string path = "Level/" + GetCountryFilePath() + "_wordlevels";
    levelword.clear();
    levelletter.clear();
    int shortLines = 0;
    for (auto& parts : readLineFile(path)) {
        if (parts.size() < 4) ++shortLines;
        // Copied to a local because the letters serve as list entry and as key of both maps. The
        // line format is letters, answers, star word, bonus words.
        const std::u32string letters = partOrEmpty(parts, 0);
        // Both lists are filled before the skip below, so a line with repeated letters still
        // counts as a level.
        levelword.push_back(partOrEmpty(parts, 1));
        levelletter.push_back(letters);
        std::u32string star = partOrEmpty(parts, 2);
        std::u32string bonus = partOrEmpty(parts, 3);
        // The first line that gives a value for a letters string wins; a line whose letters already
        // have a star word is skipped whole, bonus words included.
        if (!star.empty()) {
            if (sDic.contains(letters)) continue;
            sDic.emplace(letters, std::move(star));
        }
        if (!bonus.empty()) Dic.try_emplace(letters, std::move(bonus));
    }
    reportShortLines(path, shortLines, 4);
}

void ReadPuzzle::CrossInit() {
    CrossDic.clear();
    Cross_sDic.clear();
    const std::string code = GetCountryFilePath();
    const std::string levelsPath = "Cross/" + code + "_levels";
    germancrosslevel = parseLevelList(Generalfunction::readZipTxt(levelsPath), levelsPath);

    const std::string bonusPath = "Cross/" + code + "_bonus_word";
    int shortLines = 0;
    int index = 0;
    // Line i belongs to crossword level i; what stands before its "-" is not used.
    for (auto& parts : readLineFile(bonusPath)) {
        if (parts.size() < 2) {
            ++shortLines;
        } else {
            CrossDic.emplace(index, std::move(parts[1]));
        }
        // Advances for short lines too, otherwise the bonus words after one would slide to the
        // wrong crossword level.
        ++index;
    }
    reportShortLines(bonusPath, shortLines, 2);
    readPairs("Cross/" + code + "_special_word", Cross_sDic);
}

// The filled bonus map marks the pool as loaded, so a language switch does not read it again;
// resetStatics empties it and lets the next call read.
void ReadPuzzle::DailyChallengeInit() {
    // The pool is the same in every language and is read once per run.
    if (!dailyDic.empty()) return;
    dailyleve = parseLevelList(Generalfunction::readZipTxt("test_levels"), "test_levels");
    readPairs("dailybonus", dailyDic);
}

void ReadPuzzle::readGuan(int level) {
    moreW.reset();
    sW.reset();
    const auto letters = at(levelletter, level);
    if (!letters) return;
    // The key is the letters string, not the level index, so two levels with the same letters
    // share their bonus and star words.
    if (const auto it = Dic.find(*letters); it != Dic.end()) moreW = it->second;
    if (const auto it = sDic.find(*letters); it != sDic.end()) sW = it->second;
}

// Sets only the star word, keyed by the level's words; the bonus words of the same level come from
// readCrossbonus, so a crossword level needs both calls.
void ReadPuzzle::readCrossGuan(int level) {
    sW.reset();
    if (level < 0 || static_cast<std::size_t>(level) >= germancrosslevel.size()) return;
    const auto it = Cross_sDic.find(germancrosslevel[static_cast<std::size_t>(level)].words);
    if (it != Cross_sDic.end()) sW = it->second;
}

void ReadPuzzle::readCrossbonus(int level) {
    moreW.reset();
    if (const auto it = CrossDic.find(level); it != CrossDic.end()) moreW = it->second;
}

void ReadPuzzle::readDailybonus(std::u32string_view letters) {
    moreW.reset();
    // The map is keyed by owning strings, so the view is copied into one for the lookup.
    if (const auto it = dailyDic.find(std::u32string(letters)); it != dailyDic.end()) moreW = it->second;
}

std::optional<LevelBean> ReadPuzzle::GetGermanCrossLevel(int n) {
    return at(germancrosslevel, n);
}

std::optional<LevelBean> ReadPuzzle::GetdailyLevel(int n) {
    return at(dailyleve, n);
}

std::optional<ReadPuzzle::ConnectLevel> ReadPuzzle::connectLevel(int level) {
    const auto letters = at(levelletter, level);
    const auto words = at(levelword, level);
    if (!letters || !words) return std::nullopt;
    return ConnectLevel{*letters, *words};
}

void ReadPuzzle::resetStatics() {
    levelword.clear();
    levelletter.clear();
    moreW.reset();
    sW.reset();
    Dic.clear();
    sDic.clear();
    dailyleve.clear();
    dailyDic.clear();
    germancrosslevel.clear();
    Cross_sDic.clear();
    CrossDic.clear();
}

}  // namespace game
