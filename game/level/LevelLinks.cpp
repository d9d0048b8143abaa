#include "game/level/LevelLinks.h"

namespace game {

LevelLinks& LevelLinks::get() {
    static LevelLinks links;
    return links;
}

void LevelLinks::resetStatics() {
    get() = LevelLinks{};
}

void LevelLinks::visitSlots(const SlotVisitor& visit) const {
    static_assert(holdsSlots<LevelLinks>(22), "list every slot here");
    WORDGAME_VISIT_SLOT(visit, giftday);
    WORDGAME_VISIT_SLOT(visit, benefitEndOpen);
    WORDGAME_VISIT_SLOT(visit, doubleRewardOpen);
    WORDGAME_VISIT_SLOT(visit, wordPassIntroduceOpen);
    WORDGAME_VISIT_SLOT(visit, recordAwardOpen);
    WORDGAME_VISIT_SLOT(visit, weeklyBuyOpen);
    WORDGAME_VISIT_SLOT(visit, shopOpen);
    WORDGAME_VISIT_SLOT(visit, questReceiveForLevel);
    WORDGAME_VISIT_SLOT(visit, weekendQuestRunning);
    WORDGAME_VISIT_SLOT(visit, weekendQuestMove);
    WORDGAME_VISIT_SLOT(visit, letterCountUsed);
    WORDGAME_VISIT_SLOT(visit, frogCaught);
    WORDGAME_VISIT_SLOT(visit, dictionaryGuideDue);
    WORDGAME_VISIT_SLOT(visit, dictionaryGuideCells);
    WORDGAME_VISIT_SLOT(visit, dictionaryGuideOpen);
    WORDGAME_VISIT_SLOT(visit, dictionaryGuideInFront);
    WORDGAME_VISIT_SLOT(visit, dictionaryBuyOpen);
    WORDGAME_VISIT_SLOT(visit, levelDictionaryBuyword);
    WORDGAME_VISIT_SLOT(visit, levelDictionaryOpen);
    WORDGAME_VISIT_SLOT(visit, dailyPauseOpen);
    WORDGAME_VISIT_SLOT(visit, crossPauseOpen);
    WORDGAME_VISIT_SLOT(visit, miniGameUnlockTipOpen);
}

}  // namespace game
