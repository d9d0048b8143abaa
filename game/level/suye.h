#pragma once
// The word tree's leaves (`suye`): a language's leaves total, derived from its finished levels
// whenever it is asked for, so it is never stored. The tree's stages and pictures, the flying
// leaves and the leaf bar are not built yet.
namespace game {

class suye {
  public:
    // The leaves total of the current language and mode, from its finished count
    // (`ShareClass.FINISHNUM`); the quest list reads it for the leaf quest.
    static int getTreeNum();
    // The leaves of `finished` levels: the sum of what each of the levels 0 to finished - 1 earns.
    static int leavesFor(int finished);
};

}  // namespace game
