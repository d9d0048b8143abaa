/*
 * Sweeps a shine node from start to end in an endless sequence, which dongh() rebuilds from
 * scratch on each enable.
 */
#include "game/core/widgets/saoguang.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace game {

void saoguang::dongh() {
    myse.kill();
    engine::Node* shine = guan.get();
    if (shine == nullptr) return;
    shine->rect().setLocalPosition(Startposition);
    engine::Ref<engine::Node> moving(shine);
    const engine::Vec3 back = Startposition;
    myse = engine::tween::sequence(&node());
    myse.append(engine::tween::localMove(*shine, endposition, finishtime).onComplete([moving, back] {
        if (engine::Node* n = moving.get()) n->rect().setLocalPosition(back);
    }));
    if (Alpha)
        if (auto* image = shine->component<engine::Graphic>()) {
            // Inserted at fixed times, the fades run alongside the move: with finishtime 1, in
            // until 0.5 s and out until 1 s. A delay of 2 then makes a round of 3 s.
            myse.insert(0, engine::tween::fade(*image, 1, finishtime / 2));
            myse.insert(finishtime / 2, engine::tween::fade(*image, 0, finishtime / 2));
        }
    myse.appendInterval(delay);
    myse.setLoops(-1);
}

}  // namespace game
