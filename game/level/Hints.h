#pragma once
// The aids of a word-grid level as the board uses them: the single-letter hint button and its
// cell reveal, the letter-count button's view, the letter hint (every cell of one chosen letter, from
// level index 30) and the automatic hint of the auto-hint test group.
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
    engine::Ref<engine::Text> mulText, coinText, countText;
    engine::Ref<engine::Node> hintTran;
    std::string hintobj;
    char32_t seletkey = U' ';
    engine::SequenceHandle d;
    engine::Ref<engine::Node> priceGo, countGo;
    int coinnum = 0;
    bool btncanUse = false;
    int fhactionflag = 0;
    std::vector<engine::Ref<ValueParent>> hintV;

    // The letters the letter hint may offer for a wheel of `letters` over `answers`: the single
    // letters of the wheel counted over every answer, those with the highest count when the wheel
    // repeats a letter, else those with the second count. Empty when no single letter is in an answer.
    static std::vector<char32_t> letterCandidates(const std::u32string& letters,
                                                  const std::vector<std::u32string>& answers);

    bool Isyd() const { return isyd_; }
    // Level start; `frogGuide` tells whether the frog guide opened.
    void init(bool frogGuide);
    // The press of the letter-hint button.
    void mulhintbtn();
    // The single-letter hint: a letter flies to cell p (x answer, y letter) and shows there pale.
    void hint(point p);
    void fhKuang();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void showPriceOrCount(int count);
    // The cells of the chosen letter (answer, letter), answers in grid order.
    std::vector<point> GetValueSelect() const;
    bool hasOpenCell() const;
    void mulhints();
    void pulse();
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
