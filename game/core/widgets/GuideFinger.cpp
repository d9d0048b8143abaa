/*
 * Creates the hand image and runs endless scale and fade tweens on the rings. The resting look is
 * saved in awake and reapplied on each enable, so awake has to come first; the handles are kept so
 * that disabling can stop the tweens.
 */
#include "game/core/widgets/GuideFinger.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace game {

namespace {
constexpr float kRingSeconds = 1.5f;
constexpr float kRingScale = 3;
constexpr float kLaterRingsDelay = 0.5f;
constexpr float kHandSize = 150;
// Where the fingertip lies in the hand sprite (a share of its width and height, from the bottom left).
constexpr engine::Vec2 kFingertip{0.45f, 0.95f};
}  // namespace

engine::Image& guideHand(engine::Node& parent, const std::string& name) {
    engine::Node& hand = parent.addChild(name);
    hand.rect().place({0.5f, 0.5f}, {0, 0}, {kHandSize, kHandSize});
    hand.rect().setPivot(kFingertip);
    auto& image = hand.addBehaviour<engine::Image>();
    image.setSprite("ui/finger");
    image.setPreserveAspect(true);
    // Lets touches through to whatever the hand is pointing at.
    image.setRaycastTarget(false);
    return image;
}

void GuideFinger::awake() {
    for (std::size_t i = 0; i < Loops.size(); ++i)
        if (engine::Graphic* ring = Loops[i].get()) {
            // Must be read before any tween has changed the ring, or a later enable would restore
            // a half-grown look.
            restScale_[i] = ring->node().rect().localScale();
            restAlpha_[i] = ring->alpha();
        }
}

void GuideFinger::onEnable() {
    namespace tween = engine::tween;
    for (std::size_t i = 0; i < Loops.size(); ++i) {
        engine::Graphic* ring = Loops[i].get();
        if (ring == nullptr) continue;
        // Every enable starts the rings from their resting look, wherever a stop left them.
        ring->node().rect().setLocalScale(restScale_[i]);
        ring->setAlpha(restAlpha_[i]);
        const float delay = i == 0 ? 0 : kLaterRingsDelay;
        running_.push_back(tween::scale(ring->node(), kRingScale, kRingSeconds)
                               .setEase(engine::Ease::Linear)
                               .setDelay(delay)
                               .setLoops(-1));
        // Shares duration and delay with the scale tween, so both loops stay in step.
        running_.push_back(
            tween::fade(*ring, 0, kRingSeconds).setEase(engine::Ease::InQuart).setDelay(delay).setLoops(-1));
    }
}

void GuideFinger::onDisable() {
    // The loops never finish by themselves; clearing the list afterwards keeps old handles from
    // piling up over repeated enables.
    for (auto& t : running_) t.kill();
    running_.clear();
}

}  // namespace game
