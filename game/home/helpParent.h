#pragma once
// The how-to-play pager "Help": three pages side by side that a swipe or the arrows slide through,
// the first of them a demonstration of a hand swiping a four-letter word on a small wheel.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Image;
class Node;
class ScrollRect;
class Templates;
}  // namespace engine

namespace game {
class GUIBezierPath;
}

namespace game::home {

class helpParent : public Dialog {
  public:
    static constexpr int kPages = 3;
    static constexpr float kPageWidth = 800;
    // Seconds the strip takes per page width it slides.
    static constexpr float kSlidePerPage = 0.3f;
    // The demonstration's line shows while the first page is mostly in view.
    static constexpr float kLineShownAbove = -300;
    static constexpr float kScrollPause = 0.3f;

    engine::Ref<engine::Node> shou;
    std::array<engine::Ref<engine::Node>, 2> btn;  // 0 next page, 1 previous page
    std::array<engine::Ref<engine::Image>, kPages> dian;
    std::array<std::string, 2> im;  // dot sprites: 0 other page, 1 current page
    engine::Ref<engine::Node> rect;
    engine::Ref<engine::Node> Bezierxian;
    engine::Ref<engine::ScrollRect> Srect;
    float sposx = 0, jposx = 0;
    bool f = false;
    int type = 0;

    // Opens "Help" with its pop-in.
    static bool Helpbtn();

    // The arrows: one page on (1) or back (-1); the tap's release is no swipe.
    void Buttonadd(int n);
    void skip();
    void OnESCClick() override { skip(); }
    void AfterHide() override;

  protected:
    void onEnable() override;
    void update() override;

  private:
    void turnPage(int n);
    void pageShown();
};

class theme_help : public helpParent {
  public:
    engine::Ref<engine::Node> vp;
    std::array<engine::Ref<engine::Node>, 4> value;
    std::array<engine::Ref<engine::Node>, 4> key;
    std::array<engine::Ref<engine::Node>, 4> value2;
    engine::Ref<GUIBezierPath> xian;

  protected:
    void start() override;

  private:
    engine::Task demonstration();
    engine::Task handTo(engine::Vec3 to, float seconds, int axis, float beyond, bool towardsHigher);
    void reached(int letter, float previewWidth, bool anchor);
};

// The template "Help".
void registerHelpTemplate(engine::Templates& templates);

}  // namespace game::home
