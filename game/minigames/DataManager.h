#pragma once
// The mini games' word caches of the current language. Each game fills its own on first use; a
// language change drops them all.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/StaticState.h"

namespace game::minigames {

struct WordPair {
    std::string l;
    std::string r;
};

class DataManager {
  public:
    static inline int Language = -1;
    static inline std::set<std::string> _wordList;
    static inline std::array<std::vector<std::string>, 5> _wordListGroup;  // words of 3 to 7 letters
    static inline std::vector<std::string> guessList;
    static inline std::set<std::string> allWord;
    static inline std::vector<std::string> cellList;
    static inline std::vector<std::string> questions;
    static inline std::vector<std::string> spellList;
    static inline std::vector<std::string> spellPic;  // picture sprite names in order
    static inline std::vector<std::string> _PicWordList;
    static inline std::map<std::string, std::string> _PicDic;  // picture name -> sprite
    static inline int TailIndex = 0;
    static inline std::vector<WordPair> SynonymsList;
    static inline std::vector<int> SynonymsIndex;
    static inline std::vector<WordPair> AntonymList;
    static inline std::vector<int> AntonymIndex;

    // Empties and drops every cache; the games read their files again for the then current language.
    static void Clear();
    static void resetStatics();
    // Whether anything is cached (for the start-up wiring and tests).
    static bool empty();
};
WORDGAME_RESET_STATICS(DataManager);

// Subscribes the cache reset to "LanguageChange" for the whole run (start-up calls it once).
void subscribeWordCacheReset();

}  // namespace game::minigames
