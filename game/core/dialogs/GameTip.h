#pragma once
// The toast of a scene: a box sized to its localised text that fades out over 2 s, driven by the
// event "GameTip" (payload: a localisation key). The component sits on a holder that stays active;
// `rt` is the box it shows and hides.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class GameTip final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> rt;
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Text> text;

    // The box for a text of one-line width `w` (canvas units); `heightAt(width)` gives the text's
    // height when wrapped at that width.
    template <class HeightAt>
    static engine::Vec2 boxFor(float w, HeightAt heightAt) {
        const float width = w > kWrapAbove ? kWrapWidth : w + kPadX;
        const float h = heightAt(w > kWrapAbove ? kWrapWidth : w);
        return {width, h + kPadY};
    }

    void ShowAuto(const std::string& key);
    void Auto(std::string_view key);
    void ShowTip();
    void KeepTip();
    void HideTip();

    // A toast holder with its box under `parent`, hidden.
    static GameTip& build(engine::Node& parent);

    static constexpr float kWrapAbove = 800;
    static constexpr float kWrapWidth = 900;
    static constexpr float kPadX = 150;
    static constexpr float kPadY = 60;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    engine::TweenHandle fade_;
    bool listening_ = false;
};

}  // namespace game
