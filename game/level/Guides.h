#pragma once
// The one-time guides of a level: the hint guides (`hintyd`: the single-letter hint and the letter
// hint, each lifting its button and the grid above the mask and making its first use free), the swipe guide
// of the very first level (`huaciYd`), which lifts the keys of the first answer above the mask so only they
// can be swiped, and the letter-count guide (`buyKeyYd`), which makes its first use free.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/dialogs/Dialog.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class KeyParent;
class GameScene;

class hintyd final : public Dialog {
  public:
    static inline int type = 0;
    static inline bool hintGuide = false;
    static void resetStatics();

    engine::Ref<engine::Node> Vparent, Hparent, ValuePanl, Hint, Ht;
    engine::SequenceHandle Saction;
    engine::Ref<engine::Node> shou, freeobj;
    engine::Ref<engine::Text> content;

    // 0: single-letter hint guide, 1: letter-hint guide.
    static void yd(int type);
    void guanbi();
    void OnESCClick() override { guanbi(); }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    // Puts the lifted grid panel and button back where they live.
    void putBack();
    int valueIndex_ = 0, hintIndex_ = 0;
};
WORDGAME_RESET_STATICS(hintyd);

class huaciYd final : public Dialog {
  public:
    static inline bool syd = false;
    static void resetStatics();

    std::vector<engine::Ref<KeyParent>> guideList;
    engine::Ref<engine::Node> keypanl;
    engine::Ref<engine::Text> t;
    engine::Ref<engine::Node> shou;
    engine::SequenceHandle sAction;

    static void Open();
    void guan();
    void OnESCClick() override { guan(); }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::Ref<engine::Node> keys_;
};
WORDGAME_RESET_STATICS(huaciYd);

class buyKeyYd final : public Dialog {
  public:
    static inline bool flag = false;
    static inline engine::Ref<buyKeyYd> single;
    static void resetStatics();

    engine::Ref<GameScene> game;
    engine::Ref<engine::Text> content;
    engine::Ref<engine::Node> thisbtn;
    bool done = false;

    // Whether the guide is due now (stores the trigger level at the first check).
    static bool isYd();
    static void startYd();
    // The guided free purchase, then the guide explains the first key's badge.
    void btnbuy();
    void guanbi();
    void OnESCClick() override {
        if (done) guanbi();
    }

  protected:
    void start() override;
};
WORDGAME_RESET_STATICS(buyKeyYd);

}  // namespace game
