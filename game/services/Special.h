#pragma once
// The special-offer button of a screen (the home screen and the level screen carry one): a pulsing
// gift with a countdown, shown while the day's one-hour offer window runs, that opens the day's
// offer dialog. The window itself is kept in the preferences by the shop's clock, so the countdown
// goes on across scenes, trips to the background and restarts of the game.
#include <string>
#include "engine/core/StaticState.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class Special final : public engine::Behaviour {
  public:
    // The button of the screen last started, or none.
    static inline engine::Ref<Special> single;

    // Seconds left as the countdown counts them.
    int time = 0;
    engine::Ref<engine::Text> timeText;
    // What shows and hides with the offer (the holder of this behaviour stays active).
    engine::Ref<engine::Node> btnobj;
    engine::Ref<engine::Node> Imagetran;
    engine::Ref<engine::Node> lizi;
    engine::Ref<engine::Node> BoxRect;
    bool timerunflag = false;
    engine::SequenceHandle sqe;
    engine::Vec3 vec{1.05f, 1.05f, 1};
    engine::Vec2 vec1{0.95f, 0.95f};

    // Shows or hides the button from the offer window, starting the countdown when it is due.
    void isSpecial();
    // The dialog mask came up (true) or went (false): particles and pulse rest beneath it.
    void zhenpset(bool shown);
    // The press: the day's offer, unless a letter of the wheel is held in a swipe.
    void btn();

    // "01:02:05" from an hour up, "59:59" below.
    static std::string countdownText(int seconds);

    // The button, centred at `position` in `parent`.
    static Special& build(engine::Node& parent, engine::Vec2 position);
    // Back to the program-start state (a fresh run in tests).
    static void resetStatics() { single.reset(); }

  protected:
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

  private:
    engine::Task countdown();
    void startPulse();
    void startGiftBox();
    void setShown(bool shown);

    engine::SequenceId countdown_ = 0;
    bool listening_ = false;
};
WORDGAME_RESET_STATICS(Special);

}  // namespace game
