#pragma once
// Feedback beside the core of a connect level: the praise pop-ups for right words and bonus words,
// the frog event's entry points, the frog guide and the skip-level dialog. The frog event itself
// (a frog hopping between empty cells) is not part of this build: no frog is ever made, and its
// entry points do nothing without one.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "game/core/dialogs/Dialog.h"
#include "game/level/point.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class gameCtroP;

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

    virtual void init(float /*size*/) {}
    virtual void setSize(float /*size*/) {}

    static void WordFinish();
    static void hint();
    static void DontPlay();
    static void report() { catchnum = 0; }
};
WORDGAME_RESET_STATICS(FrogAndUFO);

class Frogyd final : public Dialog {
  public:
    static void Open();
    void guanbi();
    void OnESCClick() override { guanbi(); }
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
