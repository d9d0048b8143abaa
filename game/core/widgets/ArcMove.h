#pragma once
// A flying icon (coin, leaf, star, hint spark): it flies from where it starts to `end` along a
// quadratic curve that first runs straight up or across, optionally swelling on the way, and removes
// itself on arrival. A flight lasts 0.5 s at speed 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

class ArcMove final : public engine::Behaviour {
  public:
    // Where the flight began (the `start` field; the name is taken by the start step).
    engine::Vec2 startPos{};
    engine::Vec2 end{};
    float size = 0;
    float scal = 1;
    bool isbig = false;
    float time = 0;
    engine::Vec3 p{};
    float speed = 1;

    // The curve's control point for a flight from `from` to `to`.
    static engine::Vec3 controlPoint(engine::Vec2 from, engine::Vec2 to);
    // The point of the curve at t (0..1).
    static engine::Vec2 pointAt(engine::Vec2 from, engine::Vec3 control, engine::Vec2 to, float t);

  protected:
    void start() override;
    void update() override;
    void onDisable() override;
};

}  // namespace game
