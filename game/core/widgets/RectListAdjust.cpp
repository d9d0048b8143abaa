/*
 * Drops the bottom offset of a list to 0 when the stored "hsales" is above zero; otherwise the
 * layout stays.
 */
#include "game/core/widgets/RectListAdjust.h"

#include "engine/core/Node.h"
#include "engine/io/Preferences.h"

namespace game {

void RectListAdjust::awake() {
    // An unassigned target means this behaviour's own node.
    if (!rt) rt = engine::Ref<engine::Node>(&node());
    if (engine::io::Preferences::shared().getInt("hsales") <= 0) return;
    engine::RectTransform& r = rt->rect();
    r.setOffsetMin({r.offsetMin().x, 0});
}

}  // namespace game
