#pragma once
// The aids of a word-grid level as the board uses them: the single-letter hint button and its
// cell reveal, the letter-count button's view, and the automatic hint of the auto-hint test group.
// The letter hint's offer (one letter in every answer, from level index 30) is not part of this
// build: its set-up keeps its button hidden.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TweenHandle.h"
#include "game/level/point.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class KeyParent;
class ValueParent;

class HintBtn final : public engine::Behaviour {
  public:
    // Misses in a row (raised by every miss of the judging, cleared by every hit and each shake).
    static inline int cuowunum = 0;
    static void clear() { cuowunum = 0; }
    static void resetStatics();

    engine::Ref<engine::Image> yim;
    engine::SequenceHandle ying;
    engine::Ref<engine::Node> deng;
    engine::Ref<engine::Text> HintPriceText;
    engine::Ref<engine::Text> HintCountText;

    void OnHintBtnClick();
    void OnHintCountChange(int count);
    void InitHintPrice();
    void Shake();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void Light();
    void zhenpset(bool masked);
};
WORDGAME_RESET_STATICS(HintBtn);

class KeyNumBtn final : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> zheimobj;
    engine::Ref<engine::Text> priceText, countText;
    engine::Ref<engine::Node> priceGo, countGo;

    // On: bought for this level or not available yet (the cover shows).
    void buykeySet(bool on);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void showPriceOrCount(int count);
};

class Mulhint final : public engine::Behaviour {
  public:
    static inline engine::Ref<Mulhint> single;
    static void resetStatics();

    engine::Ref<engine::Node> mulhintTran;
    engine::Ref<engine::Node> hintTran;
    std::string hintobj;
    char32_t seletkey = U' ';
    bool btncanUse = false;
    int fhactionflag = 0;
    std::vector<engine::Ref<ValueParent>> hintV;

    bool Isyd() const { return isyd_; }
    // Level start; `frogGuide` tells whether the frog guide opened.
    void init(bool frogGuide);
    // The single-letter hint: a letter flies to cell p (x answer, y letter) and shows there pale.
    void hint(point p);
    void fhKuang();

  protected:
    void awake() override;

  private:
    void hintaction(point p, engine::Node* from);
    engine::Task hintEnd(point p);
    void hintEndIsTrue();

    bool isyd_ = false;
};
WORDGAME_RESET_STATICS(Mulhint);

class AutoPrompt final : public engine::Behaviour {
  public:
    std::vector<engine::Ref<KeyParent>> hintList;
    engine::Ref<engine::Node> fingerRt;
    engine::Ref<engine::Image> fingerImg;
    float time = 0;

    // A finger traces the first unfound answer across the wheel, at most once in 20 s.
    void Hint();

  protected:
    void awake() override;

  private:
    void InitWord();
};

}  // namespace game
