#pragma once
// The home screen's controller on the scene "Start2": it keeps the level scene loading in the
// background for the play button, shows the buttons that the language, the progress and the test
// group allow, runs the entry pop-up chain of which at most one opens, and starts every mode.
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace game::home {

class themebtn;

class Theme_start : public engine::Behaviour {
  public:
    // Side-button slots the screen shows, hides or slides in.
    static constexpr int kSlots = 13;
    static constexpr int kVocabularySlot = 7, kMiniGameSlot = 9, kWordPassSlot = 11, kStorageTankSlot = 12;
    // Finished connect levels that open the crossword and the daily challenge.
    static constexpr int kCrossUnlock = 10, kDailyUnlock = 32;
    static constexpr float kPreloadDelay = 0.02f;
    static constexpr float kFirstEntryDelay = 0.25f;

    // Fields in the order the screen keeps them.
    engine::Ref<engine::Node> zhepanl;
    engine::Ref<engine::Image> su;
    engine::Ref<engine::Text> sujdText;
    engine::Ref<engine::Button> playbtn;
    engine::Ref<engine::ParticleEmitter> liziPs;
    engine::Ref<engine::ParticleEmitter> specialLiziPs;
    engine::Ref<engine::Node> lizi;
    engine::Ref<engine::ParticleEmitter> AdsLizi;
    engine::Ref<engine::Node> dailybtnobj;
    engine::Ref<engine::Node> dailyLock;
    engine::Ref<engine::Node> crossLock;
    engine::Ref<engine::Node> Taskbtn;
    engine::Ref<engine::Node> tree;
    engine::Ref<engine::Node> playBtn;
    engine::Ref<engine::Node> dailyBtn;
    engine::Ref<engine::Node> crossEntryBtn;
    engine::Ref<engine::Node> panel;
    std::array<engine::Ref<engine::Node>, kSlots> btnRt;
    engine::Ref<engine::CanvasGroup> tipCG;
    engine::Ref<engine::Text> tipText;
    engine::Ref<engine::Text> storageTankMoneyText;
    engine::SequenceHandle dailySequence;
    engine::SequenceHandle crossSequence;
    std::shared_ptr<engine::AsyncSceneLoad> async;
    bool firstshowDcbtn = false;
    // The level the play button starts, shown on it.
    engine::Ref<engine::Text> levelText;

    // The controls.
    void play();
    void playCross();
    void dailyCanvasTest();
    void closedailyCanvasTest();
    void OnVocabularyBtnClick();
    void OnMiniGameBtnClick();
    void OnWordPassBtnClick();
    void OnBankBtnClick();
    void setbtn();

    // "LanguageChange", and once when the screen starts.
    void languageChange();
    // "BlackMask": the particles pause beneath a panel.
    void zhenpset(bool shown);
    // "DailyState": the daily button for the language and the progress.
    void ShareClass_dailyStateEvent();
    // "RemoveAD": the content keeps clear of the banner while ads show.
    void OnRemoveAD();
    // "ClaimStorageTankMoney".
    void OnClaimStorageTankMoney();

    // The entry pop-up chain: true when one of its steps stopped it.
    static bool EntryChain();
    // The toast "Unlocked after level {0}".
    void showTip(int level);

    // The test group "MiniUnlockHomeUser" (0, 1 or 2).
    static int group();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void startAnimation();
    void refreshTree();
    void refreshPlayButton();
    void refreshCrossButton();
    // A mode button that a level count opens, with its lock and the lock's jelly loop.
    void showGated(const engine::Ref<engine::Node>& button, const engine::Ref<engine::Node>& lock,
                   engine::SequenceHandle& jelly, bool open);
    void refreshSlots();
    void hideEffects();
    // The held level scene activates after the curtain has closed, or the chapter list loads when
    // every level of the mode is finished.
    void enterMode();
    engine::Task activateLevel();
    // Closes the curtain and loads `scene` after it, unless the scene is not built (logged).
    void gatherAndLoad(const char* scene, const char* callName);
    bool listening_ = false;
};

}  // namespace game::home
