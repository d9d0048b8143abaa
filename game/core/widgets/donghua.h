#pragma once
// An idle loop while the object is enabled: a slow spin (0), a blink (1) or a breath (2); it pauses
// when disabled and resumes from the start when enabled again.
#include "engine/core/Behaviour.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class donghua final : public engine::Behaviour {
  public:
    int Type = 0;
    // Turns per 10 s of the spin; -1 spins the other way.
    float zerotype = 1;
    engine::TweenHandle tween;

    void Pause();
    void Restart();
    // A one-off squash.
    void suDongh();

  protected:
    void onEnable() override;
    void onDisable() override { Pause(); }
};

}  // namespace game
