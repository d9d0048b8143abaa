#pragma once
// The word tree's leaves (`suye`): a language's leaves total, derived from its finished levels,
// and the tree's 19 stages with their pictures. Nothing is stored: the total is recomputed from the
// finished count on the first refresh of a run and after each language change. The flying leaves
// and the leaf bar are not built yet.
#include <array>
#include <string>
#include "engine/core/StaticState.h"

namespace game {

class suye {
  public:
    static constexpr int kStages = 19;
    // What `lnum` and `lznum` read at the last stage, which has no end.
    static constexpr int kLastStageLeaves = 35000;
    // The leaves total at which each stage begins.
    static constexpr std::array<int, kStages> levelnum = {
        0, 2, 8, 18, 41, 80, 139, 235, 355, 595, 1005, 1605, 2695, 4295, 6295, 9285, 12785, 16785, 51785};

    // The leaves total; -1 until the first refresh.
    static inline int num = -1;
    // The stage, 1 to 19; 0 until the first refresh.
    static inline int Grownum = 0;

    // The leaves total of the current language and mode, from its finished count
    // (`ShareClass.FINISHNUM`); the quest list reads it for the leaf quest.
    static int getTreeNum();
    // The leaves of `finished` levels: the sum of what each of the levels 0 to finished - 1 earns.
    static int leavesFor(int finished);
    // The stage of a leaves total.
    static int stageOf(int total);
    // `num` from the finished count and `Grownum` from it.
    static void Refresh();
    // Leaves the current stage needs, and leaves collected within it.
    static int lznum();
    static int lnum();
    // The picture of the current stage (from the sprite set "Sprite/shu"), or "" without one.
    static std::string Growsprite();

    static void resetStatics();
};
WORDGAME_RESET_STATICS(suye);

}  // namespace game
