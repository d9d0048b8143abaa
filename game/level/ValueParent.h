#pragma once
// One box of an answer row: its letter, state, star mark, glow, guide frame and particles, and the
// press, release and click events the connect mode uses for definition taps. `Vthemes` is the
// themed box whose letter is a sprite.
#include <string>

#include "engine/core/Ref.h"
#include "game/core/widgets/buttonevent.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;
}  // namespace engine

namespace game {

class ValueParent : public buttonevent {
  public:
    // Cell states.
    static constexpr int kEmpty = 0;
    static constexpr int kPale = 1;  // shown by a hint or a restore
    static constexpr int kFilled = 2;
    static constexpr int kClaimed = 3;  // a letter is on its way

    engine::Ref<engine::Node> rect;
    engine::Ref<engine::Node> xingpanl;
    engine::Ref<engine::Image> xingying;
    int Vtype = kEmpty;
    std::u32string value;
    engine::Ref<engine::ParticleEmitter> liziobj;
    float fade = 0.8f;
    float vsize = 120;
    bool istheme = false;
    engine::Ref<engine::CanvasGroup> cang;
    engine::Ref<engine::Image> kuang;
    engine::Ref<engine::Node> imgTrans;
    float PosX = 0, PosY = 0;
    bool hasStar = false;

    virtual void kuanforyd(bool /*on*/) {}
    virtual void setValue(std::u32string_view /*letter*/, int /*type*/) {}

    void setSize(float side);
    void setPosition(float x, float y);
    void resetPosition();
    void setxing();
    void lizi();
    void ZoomPlay();

  protected:
    void onEnable() override;

  private:
    engine::Task glowLoop();
};

class Vthemes final : public ValueParent {
  public:
    engine::Ref<engine::Image> valueim;

    void setValue(std::u32string_view letter, int type) override;
    void kuanforyd(bool on) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void onBlackMask(bool shown);
};

}  // namespace game
