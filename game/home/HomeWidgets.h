#pragma once
// The home screen's small display components: the logo's shine loop, the gift box that plays its
// frames once, the sprite button that shows a second sprite while pressed, and the alternative
// start animation that a scene may bind.
#include <array>
#include <string>
#include <vector>
#include "engine/core/StaticState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/media/SpriteScriptableObject.h"

namespace engine {
class Image;
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game::home {

class Theme_logoAnim : public engine::Behaviour {
  public:
    static constexpr float kFirstWait = 5, kFrame = 0.04f, kHold = 2, kShine = 3.5f;

    // The logo frames of "Sprite/logoAnim", filled once per run, and the set's map.
    static inline std::vector<std::string> loImgs;
    static inline SpriteScriptableObject::NameMap logoSpritedir;
    engine::Ref<engine::Image> spr;
    engine::Ref<engine::Node> saoguang;

    static void resetStatics();

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task loop();
};
WORDGAME_RESET_STATICS(Theme_logoAnim);

class Theme_heziAnim : public engine::Behaviour {
  public:
    static constexpr float kFrame = 0.02f;

    // The gift-box frames of "Sprite/AnimationSprites"; start-up may fill them first.
    static inline std::vector<std::string> heziImgs;
    static inline bool heziHasInit = false;
    engine::Ref<engine::Image> spr;

    static void resetStatics();

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Task playOnce();
};
WORDGAME_RESET_STATICS(Theme_heziAnim);

// A pressable picture: `sp[1]` while held, `sp[0]` otherwise. Needs a Button on its node.
class themebtn : public engine::Behaviour {
  public:
    std::array<std::string, 2> sp;
    engine::Ref<engine::Image> im;

    // Shows `sp[0]` now (after the sprites changed).
    void showNormal();

  protected:
    void start() override;
};

class Theme_startAniControl : public engine::Behaviour {
  public:
    static constexpr float kStartDelay = 5, kGrow = 0.4f, kDailyPause = 0.5f;

    engine::Ref<engine::Node> title, tree, playBtn, dailyBtn;
    engine::Ref<engine::ParticleEmitter> Ps;
    engine::SequenceHandle tween;

    // Title, tree, play button and (when shown) the daily button grow in turn, 5 s from now.
    void PlayStartAnimation();

  protected:
    void start() override;
};

}  // namespace game::home
