#pragma once
// The hand-over of the ad services' callbacks to the frame thread: their threads only enqueue, and
// the step on the ad manager's object runs what came, once a frame, in the order it came.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/StaticState.h"

namespace game::ConfigUtility {

class AdHandler final : public engine::Behaviour {
  public:
    // Any thread.
    static void ExecuteOnMainThread(std::function<void()> action);
    // Runs every queued action (those queued meanwhile too); one that throws is logged and the
    // next runs.
    static void drain();
    static void resetStatics();

  protected:
    void update() override { drain(); }
};
WORDGAME_RESET_STATICS(AdHandler);

}  // namespace game::ConfigUtility
