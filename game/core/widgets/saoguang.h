#pragma once
// A shine that sweeps across a button: it moves from its start to its end position, jumps back,
// optionally fades in and out on the way, rests, and repeats for as long as it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace game {

class saoguang final : public engine::Behaviour {
  public:
    engine::Vec3 Startposition{};
    engine::Vec3 endposition{};
    engine::Ref<engine::Node> guan;
    float delay = 0;
    float finishtime = 1;
    bool Alpha = false;
    engine::SequenceHandle myse;

    // Starts the sweep again from the start.
    void dongh();

  protected:
    void onEnable() override { dongh(); }
    void onDisable() override { myse.kill(); }
};

}  // namespace game
