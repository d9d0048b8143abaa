/*
 * Plays a sprite-frame animation forwards and backwards on one image, with the frames held in a
 * list shared by every instance. Grow and Degenerate each stop the running sequence before
 * starting their own, and both move the same index, so a reversal carries on from the current
 * position.
 */
#include "game/level/Theme_LeafAnim.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"

namespace game {

void Theme_LeafAnim::loadFrames() {
    if (LeafHasInit) return;
    if (const engine::SpriteAtlas* atlas = engine::UIRuntime::atlasOrNull())
        if (const auto* frames = atlas->set("Sprite/KeyLeaf"))
            LeafImgs.insert(LeafImgs.end(), frames->begin(), frames->end());
    LeafHasInit = true;
}

void Theme_LeafAnim::awake() {
    if (!LeafHasInit) loadFrames();
}

void Theme_LeafAnim::start() {
    if (!spr) spr = engine::Ref<engine::Image>(node().component<engine::Image>());
}

void Theme_LeafAnim::show(int frame) {
    if (!spr) spr = engine::Ref<engine::Image>(node().component<engine::Image>());
    if (spr && frame >= 0 && frame < static_cast<int>(LeafImgs.size()))
        spr->setSprite(LeafImgs[static_cast<std::size_t>(frame)]);
}

void Theme_LeafAnim::Grow() {
    if (running_) stopSequence(running_);
    running_ = startSequence(grow());
}

void Theme_LeafAnim::Degenerate() {
    if (running_) stopSequence(running_);
    if (!node().activeInHierarchy()) return;
    running_ = startSequence(degenerate());
}

engine::Task Theme_LeafAnim::grow() {
    co_await engine::nextFrame();
    const int frames = static_cast<int>(LeafImgs.size());
    index = std::clamp(index, 0, std::max(0, frames - 1));
    while (index < frames) {
        show(index);
        ++index;
        co_await engine::wait(wfs005);
    }
}

engine::Task Theme_LeafAnim::degenerate() {
    co_await engine::nextFrame();
    const int frames = static_cast<int>(LeafImgs.size());
    // After full growth over 10 frames index is 10 and is clamped to 9, the last real frame. The
    // inner max keeps the upper bound at 0 for an empty list, because std::clamp needs ordered
    // bounds.
    index = std::clamp(index, 0, std::max(0, frames - 1));
    while (index >= 0) {
        show(index);
        --index;
        co_await engine::wait(wfs005);
    }
    // Grow does not reactivate the node, so a caller has to do that before growing the vine again.
    node().setActive(false);
}

void Theme_LeafAnim::resetStatics() {
    LeafImgs.clear();
    LeafHasInit = false;
}

}  // namespace game
