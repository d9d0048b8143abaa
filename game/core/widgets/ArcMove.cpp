/*
 * Moves a node along a curve fixed in `start` and destroys it at the end, so `end`, `size` and
 * `isbig` must be set before `start` runs.
 */
#include "game/core/widgets/ArcMove.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {
constexpr float kSwellSeconds = 0.5f;
}

engine::Vec3 ArcMove::controlPoint(engine::Vec2 from, engine::Vec2 to) {
    // A rising flight from (0,0) to (4,6) bends at (0,6) and passes (1,4.5) halfway; others go
    // sideways first.
    return from.y < to.y ? engine::Vec3{from.x, to.y, 0} : engine::Vec3{to.x, from.y, 0};
}

engine::Vec2 ArcMove::pointAt(engine::Vec2 from, engine::Vec3 control, engine::Vec2 to, float t) {
    const engine::Vec2 c{control.x, control.y};
    const engine::Vec2 a = engine::lerp(from, c, t);
    const engine::Vec2 b = engine::lerp(c, to, t);
    return engine::lerp(a, b, t);
}

void ArcMove::start() {
    const engine::Vec3 at = node().rect().worldPosition();
    startPos = {at.x, at.y};
    const float height = node().rect().size().y;
    // A node without height keeps scale 1 instead of dividing by zero.
    scal = height > 0 ? size / height : 1;
    p = controlPoint(startPos, end);
    if (isbig) {
        auto swell = engine::tween::sequence(&node());
        swell.append(engine::tween::scale(node(), scal, kSwellSeconds))
            .append(engine::tween::scale(node(), 1.f, kSwellSeconds));
    }
}

void ArcMove::update() {
    // Capped at 1, so the last step lands exactly on `end` before the node goes.
    time = std::min(time + 2 * engine::Time::deltaTime() * speed, 1.f);
    const float t = std::clamp(time, 0.f, 1.f);
    const engine::Vec2 at = pointAt(startPos, p, end, t);
    node().rect().setWorldPosition({at.x, at.y, 0});
    if (time >= 1) node().destroy();
}

void ArcMove::onDisable() {
    // A flight disabled midway is removed, not resumed later.
    node().destroy();
}

}  // namespace game
