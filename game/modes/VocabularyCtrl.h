#pragma once
// The vocabulary book's cache of collected words, rebuilt from the levels of the language.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/StaticState.h"

namespace game::modes {

class VocabularyCtrl : public engine::Behaviour {
  public:
    static inline std::vector<std::string> wordList;
    static inline std::vector<int> lastWordIndexList;
    static inline int loadedLevelIndex = 0;

    // Empties the cache so the book is rebuilt for a new language.
    static void ListClear();
    static void resetStatics();
};
WORDGAME_RESET_STATICS(VocabularyCtrl);

}  // namespace game::modes
