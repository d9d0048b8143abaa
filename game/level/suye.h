#pragma once
// The word tree: a language's leaves total, derived from its finished levels (never stored), grown
// in 19 stages with a picture each; `suyeM` flies a level's leaves into the tree and `jindu` is the
// leaf bar counting the leaves of the current stage.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class suye : public engine::Behaviour {
  public:
    static constexpr int kStages = 19;
    // The leaves total at which each stage begins.
    static constexpr std::array<int, kStages> levelnum = {
        0, 2, 8, 18, 41, 80, 139, 235, 355, 595, 1005, 1605, 2695, 4295, 6295, 9285, 12785, 16785, 51785};
    // What the top stage's bar counts against.
    static constexpr int kTopNeed = 35000;

    static inline int num = -1;
    static inline int Grownum = 0;
    static void resetStatics();

    // The leaves total of the current language and mode, from its finished count
    // (`ShareClass.FINISHNUM`); the quest list reads it for the leaf quest.
    static int getTreeNum();
    // The leaves of `finished` levels: the sum of what each of the levels 0 to finished - 1 earns.
    static int leavesFor(int finished);
    // The leaves the level of 0-based index `level` earns.
    static int leavesOf(int level);
    // The stage (1-19) of a leaves total.
    static int stageOf(int total);

    // Recomputes the total and stage when they were never computed or were computed for another
    // language or mode; every operation below does this first.
    static void ensure();
    static void Refresh();
    static int Grow();
    static bool Growchange();
    // Counts a just-finished level once: 0 when the total already holds it (it was computed from a
    // finished count past the level), else its leaves, added to `num`.
    static int addLevel(int level);
    static int GetGrownum();
    static int lznum();
    static int lnum();
    static int nextlznum();
    static std::string Growsprite();

  protected:
    void awake() override { ensure(); }

  private:
    static inline int counted_ = 0;  // the finished count `num` holds
    static inline int language_ = -1;
    static inline bool cross_ = false;
};
WORDGAME_RESET_STATICS(suye);

// Flies leaves from a point into the tree.
class suyeM final : public suye {
  public:
    static inline engine::Ref<suyeM> single;
    static void resetStatics();

    std::string yeArc;  // template of one flying leaf
    engine::Ref<engine::Node> yeimage;

    // n leaves leave `parent` 0.1 s apart after `delay`; the total is counted by `suye::addLevel`.
    void addsuye(int n, engine::Node* parent, float delay);

  protected:
    void start() override { single = engine::Ref<suyeM>(this); }
};
WORDGAME_RESET_STATICS(suyeM);

// The leaf bar: the leaves within the tree's current stage.
class jindu final : public engine::Behaviour {
  public:
    static inline engine::Ref<jindu> single;
    static void resetStatics();

    engine::Ref<engine::Node> su;
    engine::Ref<engine::Image> sujdimg;
    engine::Ref<engine::Text> sujdText;
    engine::Ref<engine::CanvasGroup> grop;
    int yznum = 0;
    int ynum = 0;
    int t = 0;

    // Shows the bar and counts n leaves into it, 0.1 s apart after `delay`.
    void add(int n, float delay);
    void added() { refresh(); }
    // A tap on the tree: the bar shows for 2 s.
    void jindubtn();

  protected:
    void start() override;
    void onEnable() override { refresh(); }
    void onDisable() override;

  private:
    void refresh();
    void showCount();
    engine::Task countIn(int n, float delay, int nextNeed);
    engine::Task countDown();
    engine::SequenceId countdown_ = 0;
};
WORDGAME_RESET_STATICS(jindu);

}  // namespace game
