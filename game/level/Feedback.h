#pragma once
// Feedback beside the core of a connect level: the praise pop-ups for right words and bonus words,
// the frog event (a frog sitting on an empty cell: revealing that cell catches it for coins and it
// hops on), the frog guide and the skip-level dialog.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"
#include "game/level/point.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class gameCtroP;
class ValueParent;

class guli final : public engine::Behaviour {
  public:
    std::vector<int> Lnum{1, 2, 3, 4, 5, 6};
    std::string gpro;
    engine::Ref<engine::Node> praert;
    std::array<std::vector<engine::Ref<engine::Node>>, 2> beiyArr;

    void guliAction();
    void bonusguli();

  private:
    engine::Node* take(int kind);
    void play(engine::Node& popup, int kind);
};

class FrogAndUFO : public engine::Behaviour {
  public:
    static inline engine::Ref<FrogAndUFO> single;
    static inline int catchnum = 0;
    static void resetStatics();

    engine::Ref<gameCtroP> game;
    point wordP;
    engine::Vec2 endPosition{0, 0};
    float hight = 0;
    bool NotM = false;
    engine::Ref<engine::Image> disappearIm;
    std::vector<std::string> disArr;
    float delay = 0;

    virtual void init(float /*size*/) {}
    virtual void setSize(float /*size*/) {}
    virtual void afterGain(bool /*first*/) {}

    static void WordFinish();
    static void hint();
    static void DontPlay();
    static void report() { catchnum = 0; }
    static engine::Node* Getsingle();

    // The indices of the words the frog may hop to: the largest group of unfound words of one length,
    // ties to the longer words.
    static std::vector<int> candidates(const std::vector<std::u32string>& words,
                                       const std::vector<std::u32string>& found);

  protected:
    // Placement after a found word, or at the start with `first`.
    void place(bool first);
    void onDestroy() override;

  private:
    ValueParent* cellOf(point p) const;
    // The frog's cell was revealed (or its word found) since it sat down there.
    bool covered() const;
    void placeOnWord(int x);
    void placeFrom(int x, int y0);
    void placeOnCandidate(bool keepOwnWord);
    void afterHint();
    void addcoin();
    engine::Task burst(engine::Ref<ValueParent> caught, float wait);

    // The cell of the last catch: a frog left on it is not caught (paid) again.
    engine::Ref<ValueParent> caughtOn_;
};
WORDGAME_RESET_STATICS(FrogAndUFO);

// The frog actually played: it blinks while it sits and hops along an arc to its next cell.
class Frogjump final : public FrogAndUFO {
  public:
    std::vector<std::string> Blink;
    std::vector<std::string> Jump;
    engine::Ref<engine::Image> Frog;
    engine::Vec2 referP{0, 0}, nowP{0, 0};

    void init(float size) override;
    void setSize(float size) override;
    void afterGain(bool first) override;
    bool hopping() const { return hopping_; }

  protected:
    void update() override;

  private:
    void show(const std::vector<std::string>& frames, std::size_t i);
    void hopFrame(int k);
    void blinkStep(float dt);

    bool hopping_ = false;
    bool hopStarted_ = false;
    float elapsed_ = 0;
    int frame_ = 0;
    bool blinking_ = false;
    float blinkAt_ = 0;
};

class Frogyd final : public Dialog {
  public:
    static constexpr float ydVsize = 114.9637f;
    engine::Ref<engine::Node> frogparent;

    static void Open();
    void guanbi();
    void OnESCClick() override { guanbi(); }

  protected:
    void start() override;
};

class NewSkipLevel final : public Dialog {
  public:
    engine::Ref<engine::Text> Price;
    bool openShop = false;

    static void isopen();
    void OnSkipBtnClick();
    void Close();
    void OnESCClick() override { Close(); }
    void AfterHide() override;

  protected:
    void start() override;
};

}  // namespace game
