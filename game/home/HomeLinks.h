#pragma once
// What the home code needs of parts below it that are built separately (the ad manager, the
// reminder planner, analytics, the strategy's reward amounts and quest switch, the level-complete
// panel, the chapter reader, the word tree). Each part fills its slot at start-up; an empty slot
// does what a run without that part would: no report, no video, no quests.
#include <functional>
#include "engine/core/StaticState.h"
#include "game/core/startup/LinkSlots.h"

namespace game::home {

struct HomeLinks {
    // `tuisong.genxingGiftday`: moves the gift date on. Empty: the gift date moves by kGiftDays.
    std::function<void()> advanceGiftDate;
    // `FlurryManager` daily-active report of the 7-day box.
    std::function<void()> reportDailyActive;
    // `NewCelue.questActive()`: quests on for this player.
    std::function<bool()> questActive;
    // `AD.Hascash`: a rewarded video may be offered.
    std::function<bool()> hascash;
    // `chelue.freecoin` doubled (the double-reward notice).
    std::function<void()> doubleFreeCoin;
    // `finishparent.NewOpen`: the connect level-complete panel.
    std::function<void()> openLevelComplete;
    // `ReadChapter.sr` := the chapter-name resource of the language (`ReadChapter.Langue[index]`).
    std::function<void(int)> loadChapterNames;
    // `suye.getTreeNum`: the leaves total of the word tree.
    std::function<int()> leavesTotal;

    static constexpr int kGiftDays = 7;  // `NewCelue.giftday` before the planner lowers it

    static HomeLinks& get();
    static void resetStatics();
    void visitSlots(const SlotVisitor& visit) const;
};
WORDGAME_RESET_STATICS(HomeLinks);

// Fills the core's slots that the home code answers (quest baselines after a login).
void installHomeLinks();

}  // namespace game::home
