#pragma once
// The chapter table of the language: page and pack (chapter) names, and the fixed pack sizes that
// map a level index to its pack. The sizes serve the connect and the crossword mode alike.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/language/Languages.h"

namespace game {

class ReadChapter final {
  public:
    static inline std::vector<std::string> pagename;
    static inline std::vector<std::string> packname;
    // The chapter resource of the language, loaded by the first `read` and kept; the home screen
    // replaces it when the language changes.
    static inline std::optional<std::string> sr;
    static void resetStatics();
    // Chapter resource paths by language index (backslashes as the resources are named).
    static const std::array<std::string_view, lang::kCount> Langue;

    static void read();
    // Drops the kept chapter resource and reads the current language's (after a language switch).
    static void reload();
    // `ShareClass::Maxletter`: per pack the longest letter set of its loaded levels (0 for none).
    static void GuanWordMaxL();

    // [first level index, level count] of pack n.
    static std::array<int, 2> packValue(int n);
    // [levels done, level count] of pack n by the finished count; a finished count exactly at the
    // pack's first level reports the whole pack done.
    static std::array<int, 2> packProgress(int n);
    // Sets `ShareClass::Pack` to the pack of `level` (-1: of the finished count).
    static void packNow(int level);
    static int packOf(int level);
    // The level is the last of its pack.
    static bool packFinish(int level);
};
WORDGAME_RESET_STATICS(ReadChapter);

}  // namespace game
