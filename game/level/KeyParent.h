#pragma once
// A letter key of the wheel. Pressing a key, or entering one while the finger is down, runs the
// selection rules of a swipe; the keys of the swipe, in order, spell the candidate word. `Kthemes`
// is the themed key that every board uses: it draws the swipe curve through its anchors and grows
// a leaf vine around itself while selected.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Node;
class ParticleEmitter;
class Text;
class TouchArea;
}  // namespace engine

namespace game {

class GUIBezierPath;
class Theme_LeafAnim;

class KeyParent : public engine::Behaviour,
                  public engine::PointerDownHandler,
                  public engine::PointerEnterHandler {
  public:
    // The keys of the swipe in selection order; empty while no swipe runs.
    static inline std::vector<engine::Ref<KeyParent>> keys;
    static inline bool press = false;
    static inline int keynum = 0;
    static inline bool buykey = false;
    static void resetStatics();

    bool tz = false;
    bool hasvalue = false;
    engine::Ref<engine::Node> Rect;
    engine::Vec2 lastV{};
    engine::Ref<engine::Text> NumInGameT;
    engine::Ref<engine::Image> yinimage;
    bool shuffleflag = false;
    bool huacflag = false;

    virtual void settvalue(std::u32string letter) { letter_ = std::move(letter); }
    virtual const std::u32string& tvalue() const { return letter_; }
    virtual void keySetForbuy(bool /*on*/) {}
    virtual void gaibianzt(bool /*selected*/) {}
    virtual void clear() {}

    int NuminG() const { return _numinG; }
    void setNuminG(int v);

    // Placement on the wheel: the first use after the pool places at once, later ones travel.
    void setRectposition(engine::Vec2 p);
    void DoinitActor(engine::Vec2 p);
    void keyNumSet(bool show, bool pop);
    void yingactive(bool on);
    void tiaoz();

    // The selection rules for this key (pressed, or entered with the finger down).
    void panduan();

    // The badge: the parent of the count text.
    engine::Node* badge() const;

    void onPointerDown(engine::PointerEventData& e) override;
    void onPointerEnter(engine::PointerEventData& e) override;

    // Drops keys whose object is gone (scene change).
    static void pruneKeys();
    static bool isSelected(const KeyParent& key);

  protected:
    void start() override;

  private:
    engine::Task flyIn(engine::Vec2 p);
    engine::Task shufflePath(engine::Vec2 c, engine::Vec2 p);

    std::u32string letter_;
    int _numinG = 0;
    engine::SequenceId flyId_ = 0, shuffleId_ = 0;
    engine::TweenHandle glow_;
};
WORDGAME_RESET_STATICS(KeyParent);

class Kthemes final : public KeyParent {
  public:
    static inline engine::Ref<GUIBezierPath> guixian;
    static void resetStatics();

    std::u32string v;
    engine::Ref<engine::Image> btn;
    // The key's face, lit while the key is in the swipe.
    engine::Ref<engine::Image> face;
    engine::Ref<engine::TouchArea> box2d;
    std::array<engine::Ref<engine::ParticleEmitter>, 2> lizi;
    engine::Ref<Theme_LeafAnim> rattan;
    // What the wheel-count scale applies to (the key's look, not the travelling key itself).
    engine::Ref<engine::Node> body;

    void settvalue(std::u32string letter) override;
    const std::u32string& tvalue() const override { return v; }
    void keySetForbuy(bool on) override;
    void gaibianzt(bool selected) override;
    void clear() override;
    void lizibof();

  protected:
    void awake() override;
    void onEnable() override;
};
WORDGAME_RESET_STATICS(Kthemes);

}  // namespace game
