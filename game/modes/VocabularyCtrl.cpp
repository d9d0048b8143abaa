#include "game/modes/VocabularyCtrl.h"

namespace game::modes {

void VocabularyCtrl::ListClear() {
    wordList.clear();
    lastWordIndexList.clear();
    loadedLevelIndex = 0;
}

void VocabularyCtrl::resetStatics() {
    ListClear();
}

}  // namespace game::modes
