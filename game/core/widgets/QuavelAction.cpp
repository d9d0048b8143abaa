/*
 * Swings a node 10 units to each side of where it stands, then puts it back.
 */
#include "game/core/widgets/QuavelAction.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace game {

void QuavelAction::shake(engine::Node& target) {
    const engine::Vec3 rest = target.rect().localPosition();
    engine::Ref<engine::Node> shaken(&target);
    namespace tween = engine::tween;
    auto moves = tween::sequence(&target);
    moves.append(tween::localMoveX(target, rest.x - 10, 0.1f))
        .append(tween::localMoveX(target, rest.x + 10, 0.1f));
    // Twice, the second pass backwards, then exactly back where it was.
    moves.setLoops(2, engine::LoopType::Yoyo);
    // The callback runs after shake() has returned, so it holds its own copy of the rest position
    // and a reference it checks before use.
    moves.onComplete([shaken, rest] {
        if (engine::Node* n = shaken.get()) n->rect().setLocalPosition(rest);
    });
}

}  // namespace game
