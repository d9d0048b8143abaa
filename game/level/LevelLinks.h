#pragma once
// Calls the level screens make into the home screen, the crossword, daily and definitions code and
// the mini games, which are built above the level in the layer order. Each of those parts fills its
// slots when the game starts; an empty slot does the harmless nothing of a run without that part
// (openers open nothing, predicates answer false).
#include <functional>
#include <string>
#include <vector>
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace engine {
class Node;
}

namespace game {

class ValueParent;

struct LevelLinks {
    // Home screen and progression.
    std::function<bool()> giftday;                        // giftPanl.giftday
    std::function<bool()> benefitEndOpen;                 // Theme_BenefitEnd.Open
    std::function<bool()> doubleRewardOpen;               // Theme_DoubleReawrd.Open
    std::function<bool()> wordPassIntroduceOpen;          // Theme_WordPassIntroduce.Open
    std::function<bool()> recordAwardOpen;                // Theme_RecordAward.Open
    std::function<bool()> weeklyBuyOpen;                  // Theme_WeeklyBuy.Open
    std::function<bool(int)> shopOpen;                    // shangcParent.shangcbtn(flag): opened
    std::function<void()> questReceiveForLevel;           // taskInformation.ReceiveForLevel
    std::function<bool()> weekendQuestRunning;            // taskInformation.weekflag
    std::function<void(engine::Node&)> weekendQuestMove;  // WeekendQuest.MoveAction on the level's bar
    std::function<void()> letterCountUsed;                // taskInformation.TotalLetter += 1
    std::function<void()> frogCaught;                     // taskInformation.FrogTotal += 1
    // Crossword, daily challenge and definitions.
    std::function<bool()> dictionaryGuideDue;                                    // Dicyd.isyd
    std::function<void(const std::vector<ValueParent*>&)> dictionaryGuideCells;  // Dicyd.value :=
    std::function<void()> dictionaryGuideOpen;                                   // Dicyd.Open
    std::function<bool()> dictionaryGuideInFront;  // the front dialog is the dictionary guide
    std::function<void(const std::u32string&, const std::vector<int>*)>
        dictionaryBuyOpen;                                   // DictionaryBuy.Open
    std::function<std::u32string()> levelDictionaryBuyword;  // LevelDictionaryPanel.currentBuyword
    std::function<void()> levelDictionaryOpen;               // LevelDictionaryPanel.Open
    std::function<void()> dailyPauseOpen;                    // DailyPause.openbtn
    std::function<void()> crossPauseOpen;                    // CrossPause.openbtn
    // Mini games.
    std::function<bool()> miniGameUnlockTipOpen;  // MiniGameUnlockTipPanel.Open

    static LevelLinks& get();
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;

    // Slot calls with their defaults.
    static bool call(const std::function<bool()>& slot) { return slot && slot(); }
    static void call(const std::function<void()>& slot) {
        if (slot) slot();
    }
};
WORDGAME_RESET_STATICS(LevelLinks);

}  // namespace game
