#pragma once
// The level-complete panel: it opens when a level has ended and the interstitial step is over,
// celebrates the level and, for a first completion, pays its rewards in a fixed timed order: the
// leaves of the word tree, the chapter progress with its gift, the word-pass and storage-tank
// strips, then one rewarded video. Next starts the next level in the same scene, or loads the home
// screen after the last level of the language. `finishtishi` is the home screen's notice for a
// first completion that left for home without passing the panel's hide step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class finishparent : public Dialog {
  public:
    static inline bool levelCflag = false;
    static inline bool pageFflag = false;
    static inline engine::Ref<finishparent> Instance;
    static void resetStatics();

    engine::Ref<engine::Node> nextbtn;
    engine::Ref<engine::Node> nextbtnAndRewardbtn;
    engine::Ref<engine::Button> VedioBtn;
    engine::Ref<engine::Text> DoubleCollectjinbiText;
    engine::Ref<engine::Node> doubleCoinPos;
    engine::Ref<engine::Node> nextbtnAndHintOffbtn;
    engine::Ref<engine::Button> HintOffVedioBtn;
    engine::Ref<engine::Text> nextT;
    engine::Ref<engine::Text> AgainText;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Node> titlebj;
    engine::Ref<engine::Image> Treeimage;
    engine::Ref<engine::Text> suyenumText;
    engine::Ref<engine::Node> suyeaddP;
    engine::Ref<engine::Text> chapterText;
    engine::Ref<engine::Node> chapterPanl;
    engine::Ref<engine::Image> jinduim;
    engine::Ref<engine::Node> Newcoin;
    engine::Ref<engine::Node> LevelDictionaryButton;
    int suyadd = 0;
    int lastPageGetcoins = 0;
    int levelVidoeType = 0;
    bool growc = false;
    bool nextflag = false;

    // Runs of the app alternate first-completion videos between the hint discount and coins.
    static inline int LevelVedioTypejishu = 0;

    static void NewOpen();
    static void Open();

    virtual void sucaction();
    virtual void Pagefinish(float /*time*/) {}
    void next();
    void nextfunc();
    void watchDoubleBonusVideo();
    void watchHintOffVideo();
    // The dictionary button, and a completed definition purchase: the coin counter settles and the
    // level's dictionary pager opens.
    void ShowFinishDictinaryList();
    void OnESCClick() override;
    void AfterHide() override;
    // This build's only level-complete panel is the home theme's: panels closed beneath it are
    // destroyed late.
    bool holdsClosedPanels() const override { return true; }

    // -1 when no cross-promotion is tried for the level, else what the promotion answered.
    static int crossPromotion();
    // The chapter the panel reports: the finished one after a chapter's last level, never past the
    // language's last chapter.
    static int reportedPack();

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::Task rewardSequence();
    float chapterStep();
    void offerVideo();
    void popIn(engine::Node& group, float delay);
    void onVideoFinish();
    void startVideo(engine::Button* button, int startType);
    bool videoPending_ = false;
};
WORDGAME_RESET_STATICS(finishparent);

// The notice that a first completion was left for the home screen.
class finishtishi final : public Dialog {
  public:
    static bool open();
    void back();
    void OnESCClick() override { back(); }
    void AfterHide() override;
};

// The two rays turning behind the panel.
class finishxuanz final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> xuanz1;
    engine::Ref<engine::Node> xuanz2;

  protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
