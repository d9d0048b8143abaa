#pragma once
// The read-only level data of the current language: connect levels with their bonus and star words,
// crossword levels, and the daily pool. Everything is read at load time; lookups during play are by
// index or by hash key only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/words/LevelBean.h"

namespace game {

class ReadPuzzle final {
  public:
    using WordMap = std::unordered_map<std::u32string, std::u32string>;

    // Connect levels: the answers (";"-separated) and the wheel letters of each level.
    static inline std::vector<std::u32string> levelword;
    static inline std::vector<std::u32string> levelletter;
    // Bonus words (";"-separated) and star word of the level about to be played.
    static inline std::optional<std::u32string> moreW;
    static inline std::optional<std::u32string> sW;
    // Connect bonus and star words by letters.
    static inline WordMap Dic;
    static inline WordMap sDic;
    static inline std::vector<LevelBean> dailyleve;
    static inline WordMap dailyDic;
    static inline std::vector<LevelBean> germancrosslevel;
    static inline WordMap Cross_sDic;
    static inline std::unordered_map<int, std::u32string> CrossDic;
    static void resetStatics();

    static void init();
    // Reads the data of `ShareClass::languenow`; `n` only picks the English or the other readers
    // (-1: the current language, after the progress sync).
    static void initLanguage(int n);
    static void tongbujdu();
    static void initEnglish();
    static void initOther(int n);
    static void CrossInit();
    static void DailyChallengeInit();

    // These clear what they set first, so a level without data never inherits the previous level's.
    static void readGuan(int level);
    static void readCrossGuan(int level);
    static void readCrossbonus(int level);
    static void readDailybonus(std::u32string_view letters);

    // A level the data does not have (a missing or short archive) gives nothing.
    static std::optional<LevelBean> GetGermanCrossLevel(int n);
    static std::optional<LevelBean> GetdailyLevel(int n);
    struct ConnectLevel {
        std::u32string letters;
        std::u32string words;
    };
    static std::optional<ConnectLevel> connectLevel(int level);

    // File code of the current language ("en" for English and any unknown index).
    static std::string GetCountryFilePath();
    static std::string_view fileCode(int language);

    // The non-empty lines of a text cut at every CR and LF, and one line cut at every "-" (empty
    // parts kept); the word files of every mode share this format.
    static std::vector<std::u32string> lines(std::string_view utf8Text);
    static std::vector<std::u32string> split(std::u32string_view text, char32_t separator);
};
WORDGAME_RESET_STATICS(ReadPuzzle);

}  // namespace game
