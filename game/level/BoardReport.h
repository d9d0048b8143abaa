#pragma once
// For scripts that play the game in a real window (the smoke test): with WORDGAME_REPORT_BOARD set,
// the level board logs one line each time it settles in a new state: its answers, the words found,
// the wheel keys' letters at their centres on screen (pixels, y up) and the screen size:
//   board: answers=SAW,WAS found=SAW keys=S@310.5,402;A@405,590;W@500,402 screen=810x1440
// It only writes to the log; without the variable the scene does not carry it.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Scene;
}

namespace game {

class BoardReport final : public engine::Behaviour {
  public:
    // Adds the reporter to a level scene when the variable is set.
    static void addIfAsked(engine::Scene& scene);
    // The line for the board as it stands; empty while no level is laid out.
    static std::string describe();

  protected:
    void update() override;

  private:
    std::string reported_, pending_;
    double pendingSince_ = 0;
};

}  // namespace game
