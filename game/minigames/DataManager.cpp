/*
 * Empties the mini games' static word caches in one step, both on the "LanguageChange" event and
 * on a reset of the statics, so the two paths leave the same state.
 */
#include "game/minigames/DataManager.h"

#include "game/core/runtime/EventManager.h"

namespace game::minigames {

void DataManager::Clear() {
    Language = -1;
    _wordList.clear();
    // The array always keeps its five groups, so the vectors inside it are emptied one by one.
    for (auto& group : _wordListGroup) group.clear();
    guessList.clear();
    allWord.clear();
    cellList.clear();
    questions.clear();
    spellList.clear();
    spellPic.clear();
    _PicWordList.clear();
    _PicDic.clear();
    TailIndex = 0;
    SynonymsList.clear();
    SynonymsIndex.clear();
    AntonymList.clear();
    AntonymIndex.clear();
}

bool DataManager::empty() {
    // Looks at the containers only: `Language` and `TailIndex` have no say in the result.
    bool groups = true;
    for (const auto& g : _wordListGroup) groups = groups && g.empty();
    return groups && _wordList.empty() && guessList.empty() && allWord.empty() && cellList.empty() &&
           questions.empty() && spellList.empty() && spellPic.empty() && _PicWordList.empty() &&
           _PicDic.empty() && SynonymsList.empty() && SynonymsIndex.empty() && AntonymList.empty() &&
           AntonymIndex.empty();
}

void subscribeWordCacheReset() {
    EventManager::StartListening("LanguageChange", &DataManager::Clear);
}

void DataManager::resetStatics() {
    Clear();
}

}  // namespace game::minigames
