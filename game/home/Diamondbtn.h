#pragma once
// The skin of an animated reward button (a diamond with an ad icon, a glow and a light sweep): an
// idle loop of a pulse and a sweep, pressed and disabled colours, and a pause while a panel's mask
// is up. Its template binds the pointer down and up events to `Down` and `Up`.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/widgets/buttonevent.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game::home {

class Diamondbtn : public buttonevent {
  public:
    static constexpr float kPulse = 1.2f;

    engine::Ref<engine::Image> AdIconimg;
    engine::Ref<engine::Image> Diamondbtnim;
    std::array<engine::Color, 3> c = {engine::Color{1, 1, 1, 1},
                                      engine::Color{200 / 255.f, 200 / 255.f, 200 / 255.f, 1},
                                      engine::Color{150 / 255.f, 150 / 255.f, 150 / 255.f, 1}};
    engine::Ref<engine::Image> beijingguangImg;
    engine::Ref<engine::Node> lizi;
    engine::Vec3 Startposition{}, endposition{};
    engine::Ref<engine::Node> guan;
    float delay = 1;
    float finishtime = 0.6f;
    engine::SequenceHandle myse;
    float scaletime = 0.1f;

    bool enable() const { return _enable; }
    void setEnable(bool on);
    void Down() { setType(1); }
    void Up() { setType(0); }
    // 0 normal, 1 pressed, 2 disabled.
    void setType(int n);

  protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void onMask(bool shown);
    void restartLoop();
    void pauseLoop();
    bool _enable = true;
    bool listening_ = false;
};

}  // namespace game::home
