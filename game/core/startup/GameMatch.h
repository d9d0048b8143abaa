#pragma once
// Fits the level screen's canvas once, when its scene starts, and splits the screen between the
// answer area above and the letter wheel below, leaving room for the banner.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"

namespace game {

class GameMatch final : public engine::Behaviour {
  public:
    // The start-up canvas size in canvas units (recorded by start-up and by the home screen).
    static inline engine::Vec2 canvasSize{};
    // Height of the answer area.
    static inline float hv = 0;
    static void resetStatics();
    // The canvas height the level screen is laid out for.
    static constexpr float kDesignHeight = 1920;

    engine::Ref<engine::Node> valueParent, valuePanel;  // answer area
    engine::Ref<engine::Node> keyParent, keyPanel;      // letter-wheel area

    // Height of the answer area on a canvas `canvasHeight` units high under a banner `bannerHeight`
    // units high.
    static float answerHeight(float canvasHeight, float bannerHeight);

  protected:
    void start() override;
};
WORDGAME_RESET_STATICS(GameMatch);

}  // namespace game
