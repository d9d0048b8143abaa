#pragma once
// The two panels of free coins for a video: the offer `VideoWatch` (watch a video for the free-coin
// gift) and the gift itself, `jilijiangli` (the free-coin panel: claim the coins, or claim and watch
// one more video for another gift). Both pay through the free-coin panel after the reward's
// "RewardVideoFinish".
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Button;
class Image;
class Node;
class Templates;
class Text;
}  // namespace engine

namespace game {

class VideoWatch final : public Dialog {
  public:
    engine::Ref<engine::Text> content, caption;
    engine::Ref<engine::Button> watch;
    engine::Ref<engine::Image> ADIcon;
    std::array<std::string, 3> Adicons;  // English and others, French, Spanish
    engine::Ref<engine::Node> lizi;

    // Opens the offer only while a video may be offered; true when it opened.
    static bool Open();
    void watchbtn();
    void guan();
    void OnRewardFinish();
    void OnESCClick() override { guan(); }
    void AfterHide() override;

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    engine::TweenHandle pulse_;
};

class jilijiangli final : public Dialog {
  public:
    // The claim-and-watch button rests at its size and pulses a little larger.
    static constexpr float kWatchRest = 1.f;
    static constexpr float kWatchPulse = 1.07f;

    engine::Ref<engine::Text> cointext;
    engine::Ref<engine::Button> btn, claimAndWatch;
    engine::Ref<engine::Node> lizi, coinPos;
    bool iscollect = false;

    static bool Open();
    void getjilicoin();
    void claimAndwatch();
    void backbtn();
    void RewardBtnAnimPlay(float delay);
    void RewardBtnAnimStop();
    void OnESCClick() override { backbtn(); }
    void AfterHide() override;

  protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void OnRewardSuccess();
    void OnRewardFinish();
    void back();

    engine::TweenHandle pulse_;
    // A button was pressed: the panel pays once, by one of them.
    bool pressed_ = false;
};

// The panels "VideoWatch" and "jianglipanl", and the return cover "ADcover".
void registerAdTemplates(engine::Templates& templates);

}  // namespace game
