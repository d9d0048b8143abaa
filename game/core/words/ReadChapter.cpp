/*
 * Turns the chapter resource of the current language into page and pack names, and converts
 * between level indices and packs by fixed arithmetic. packValue (pack to levels) and packOf
 * (level to pack) are two halves of one table, and the progress, finish and selection methods rest
 * on them. Besides the name lists, results go to ShareClass::Maxletter and ShareClass::Pack. read
 * also measures the letter sets, so ReadPuzzle must have loaded its levels first.
 */
#include "game/core/words/ReadChapter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/io/Utf8.h"
#include "game/core/state/ShareClass.h"
#include "game/core/words/ReadPuzzle.h"

namespace game {

// Indexed by ShareClass::languenow, so the order must follow the language indices.
const std::array<std::string_view, ShareClass::kLanguageCount> ReadChapter::Langue = {
    "English\\English_chapter", "German\\de_chapters",  "French\\fr_chapters",   "Italy\\it_chapters",
    "Spain\\es_chapters",       "Holland\\nl_chapters", "Denmark\\dk_chapters",  "Portuguesa\\po_chapters",
    "Polish\\pol_chapters",     "Svenska\\se_chapters", "Hungary\\hu_chapters",  "Czech\\cs_chapters",
    "Norge\\no_chapters",       "Finland\\fi_chapters", "Japanese\\jp_chapters", "Russian\\ru_chapters",
    "Thailand\\th_chapters",
};

namespace {

bool isEnglish() {
    return ShareClass::languenow == lang::English;
}

void appendNames(const std::u32string& line, std::vector<std::string>& into) {
    for (const std::u32string& name : ReadPuzzle::split(line, U','))
        into.push_back(engine::io::utf32ToUtf8(name));
}

}  // namespace

void ReadChapter::read() {
    pagename.clear();
    packname.clear();
    // A kept text is parsed again without a resource read, so a new language takes effect only
    // once sr is reset, as reload does.
    if (!sr) {
        const int language = ShareClass::languenow;
        if (language >= 0 && language < static_cast<int>(Langue.size())) {
            sr = engine::io::Resources::read(Langue[static_cast<std::size_t>(language)]);
            if (!sr) {
                engine::logWarning("chapter names missing: " +
                                   std::string(Langue[static_cast<std::size_t>(language)]));
            }
        }
    }
    if (sr) {
        const std::vector<std::u32string> lines = ReadPuzzle::lines(engine::io::stripUtf8Bom(*sr));
        // The first non-empty line holds the page names; the names of the later lines join into
        // one pack list.
        for (std::size_t i = 0; i < lines.size(); ++i) appendNames(lines[i], i == 0 ? pagename : packname);
    }
    GuanWordMaxL();
}

void ReadChapter::reload() {
    sr.reset();
    read();
}

void ReadChapter::GuanWordMaxL() {
    ShareClass::Maxletter.clear();
    const int loaded = static_cast<int>(ReadPuzzle::levelletter.size());
    const int packs = ShareClass::Packnum();
    for (int i = 0; i < packs; ++i) {
        const auto [first, count] = packValue(i);
        std::size_t longest = 0;
        // The end is cut at the number of loaded levels, so a pack wholly beyond them reports 0.
        // Lengths count UTF-32 code points, not bytes.
        for (int j = first; j < std::min(first + count, loaded); ++j) {
            longest = std::max(longest, ReadPuzzle::levelletter[static_cast<std::size_t>(j)].size());
        }
        ShareClass::Maxletter.push_back(static_cast<int>(longest));
    }
}

std::array<int, 2> ReadChapter::packValue(int n) {
    // Each formula must begin where the one before ends: pack 49 covers levels 935 to 954, and
    // pack 50 starts at 40 * 50 - 1045 = 955.
    if (isEnglish()) {
        if (n <= 1) return {5 * n, 5};
        if (n == 2) return {10, 10};
        if (n == 3) return {20, 15};
        if (n <= 49) return {20 * n - 45, 20};
        return {40 * n - 1045, 40};
    }
    if (n <= 0) return {0, 5};
    if (n <= 16) return {10 * n - 5, 10};
    if (n <= 26) return {20 * n - 175, 20};
    return {30 * n - 445, 30};
}

std::array<int, 2> ReadChapter::packProgress(int n) {
    const int finished = engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM());
    const auto [start, count] = packValue(n);
    // For a pack of 20 levels starting at 35, a finished count of 41 gives 6 and one of 35 gives
    // 20. The difference is not clamped to the pack.
    return {finished == start ? count : finished - start, count};
}

// Inverse of packValue: the bounds here are its pack starts, so both must change together. English
// level 954 gives 919 / 20 + 4 = 49, and level 955 gives 50.
int ReadChapter::packOf(int level) {
    if (isEnglish()) {
        if (level < 10) return level / 5;
        if (level < 20) return 2;
        if (level < 35) return 3;
        if (level < 955) return (level - 35) / 20 + 4;
        return (level - 955) / 40 + 50;
    }
    if (level < 5) return 0;
    if (level < 165) return (level - 5) / 10 + 1;
    if (level < 365) return (level - 165) / 20 + 17;
    return (level - 365) / 30 + 27;
}

void ReadChapter::packNow(int level) {
    if (level == -1) level = engine::io::Preferences::shared().getInt(ShareClass::FINISHNUM());
    ShareClass::Pack = packOf(level);
}

bool ReadChapter::packFinish(int level) {
    if (level < 0) return false;
    const auto [first, count] = packValue(packOf(level));
    return level == first + count - 1;
}

void ReadChapter::resetStatics() {
    pagename.clear();
    packname.clear();
    sr.reset();
}

}  // namespace game
