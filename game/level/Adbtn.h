#pragma once
// The level's free-coin ad button: shown while a rewarded video may be offered; a press shows the
// video (reward type `Diamond`), and its reward opens the free-coin panel, which pays.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class Adbtn final : public engine::Behaviour {
  public:
    // What shows or hides (the button itself), its amount and its sparkles.
    engine::Ref<engine::Node> button;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Node> lizi;

    void jili();
    void ShareClass_AdbtnEvent();
    void ShareClass_AdBtnClick();
    void OnRewardFinish();
    void OnRewardMoneyChange();
    void OnBlackMaskChange(bool maskShown);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void setVisible(bool visible);
};

// Builds the button as child "adbtn" of `parent`, centred at `position`.
Adbtn& buildAdbtn(engine::Node& parent, engine::Vec2 position);

}  // namespace game
