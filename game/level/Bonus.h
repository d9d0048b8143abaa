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
class Button;
class CanvasGroup;
class Image;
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
    // The reward meter and the collect buttons.
    engine::Ref<engine::CanvasGroup> jinDuObj;
    engine::Ref<engine::Image> jinduBar;
    engine::Ref<engine::Text> BounsjinduText;
    engine::Ref<engine::Text> cointextJindu;
    engine::Ref<engine::Button> collectBounsBtn;
    engine::Ref<engine::Text> cointextButton;
    engine::Ref<engine::CanvasGroup> rewardAndVideoGroup;
    engine::Ref<engine::Button> VideocollectBounsBtn;
    engine::Ref<engine::Button> VideoBtn;
    engine::Ref<engine::Text> VideoRewardcointext;
    engine::Ref<engine::Text> Videocointext;
    engine::Ref<engine::Node> coinPos;
    engine::Ref<engine::Node> rewardcoinPos;
    engine::Ref<engine::Node> VideocoinPos;

    void init();
    // 0: not an extra word; 1: a new bonus word, recorded; 2: found before on this level.
    int containtype(const std::u32string& str);
    void clear();
    std::u32string BounsTest() const;
    // Any value but 0 opens the panel, 0 closes it.
    void dianji(int btn);
    void OnESCClick() override;

    // The three collect buttons: plain, plain beside the video, and the video (twice the coins).
    void CollectBounsReward();
    void RewardCollectBounsReward();
    void RewardVideoCollect();
    // The box sits above the banner.
    static float boxLift(bool adsRemoved, float bannerHeight) {
        return adsRemoved ? 230 : bannerHeight + 180;
    }

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    void addT(const std::u32string& str);
    void showButtons(bool fadeIn);
    void showMeter();
    void collect(int coins, engine::Node* from, engine::CanvasGroup* group);
    void bonusVideoSuccess();
    void bonusVideoDismiss();
    void onRewardSuccess();
    void setVideoButtons(bool on);
    engine::Task sequenceA(engine::Ref<engine::CanvasGroup> group);
    engine::Task changeJindu(float rate);
    bool videoDue_ = false;  // a collection waits for the video this panel started
    engine::SequenceId collecting_ = 0;
    engine::SequenceId counting_ = 0;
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
