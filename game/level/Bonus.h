#pragma once
// Bonus words: extra valid words of a level that are not answers. `BonusRewardManager` keeps the
// language's lifetime bonus count and the reward stages; `Epanl` is the board's bonus-words panel
// with the level's extra words and those found; `BonusGuide` highlights the bonus button once.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class BonusRewardManager final {
  public:
    // N: new bonus words ever; R: stages collected; S: stages reached (T(k) = 5k(k-1) + 5 <= N).
    static int GetCollectedBonusNum();
    static int GetReachedBonusStage();
    static int getRewardStage();
    static int stageThreshold(int k);
    static bool isLastStage();
    static int EnableRewordCoinNum();
    static int currentStageGoal();
    static int currentGoal();
    static int currentjindu();
    static int GetCurrentBonusReward();
    static void AddReachedBonusStage();
    static void AddFoundBonus();
};

class Epanl final : public Dialog {
  public:
    static inline int Ewnum = 0;
    static void resetStatics();

    // The panel is reused for the whole scene: closing it only hides it.
    Epanl() { clearflag = false; }

    engine::Ref<engine::Node> valuePanl;
    engine::Ref<engine::Node> Gridtran;
    std::string Etextp;
    std::vector<engine::Ref<engine::Text>> dangq;
    std::vector<engine::Ref<engine::Text>> yubei;
    engine::Ref<engine::Text> Ewordnum;
    std::vector<std::u32string> Ew;
    std::vector<std::u32string> EwF;
    engine::Ref<engine::Node> ebtn;
    std::u32string ystr;

    void init();
    // 0: not an extra word; 1: a new bonus word, recorded; 2: found before on this level.
    int containtype(const std::u32string& str);
    void clear();
    std::u32string BounsTest() const;
    // Any value but 0 opens the panel, 0 closes it.
    void dianji(int btn);
    void OnESCClick() override;

  private:
    void addT(const std::u32string& str);
};
WORDGAME_RESET_STATICS(Epanl);

class BonusGuide final : public Dialog {
  public:
    static bool Open();
    void guanbi();
    void OnESCClick() override { guanbi(); }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void onBonusPanel();
};

}  // namespace game
