#include "game/home/Theme_CoinAnim.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/media/PlaySound.h"

namespace game::home {

void Theme_CoinAnim::nextFrame() {
    if (coinImgs.empty()) return;
    if (auto* image = node().component<engine::Image>()) image->setSprite(coinImgs[frame_ % coinImgs.size()]);
    ++frame_;
}

void Theme_CoinAnim::Scatter() {
    if (!coinImgs.empty())
        invokeRepeating(
            "frame", [this] { nextFrame(); }, 0, 0.05f);
    // One quadrant after the other, so a burst of coins spreads all round.
    const int q = quadrant_++ % 4;
    const float angle = (static_cast<float>(q) + engine::Random::shared().value()) * 1.5707964f;
    const float distance = kScatterRadius * engine::Random::shared().value();
    const engine::Vec3 from = node().rect().worldPosition();
    const engine::Vec3 to{from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance, from.z};
    // The tween lives with the node, which may outlast this behaviour.
    engine::tween::move(node(), to, kScatterSeconds).onComplete([self = engine::Ref<Theme_CoinAnim>(this)] {
        if (self) self->fly();
    });
}

void Theme_CoinAnim::fly() {
    const engine::Vec3 from = node().rect().worldPosition();
    const engine::Vec3 end = target;
    // A quadratic curve bowing to the side of the straight way.
    const engine::Vec3 mid = (from + end) * 0.5f;
    const engine::Vec3 bend{mid.x + (end.y - from.y) * 0.25f, mid.y - (end.x - from.x) * 0.25f, mid.z};
    engine::Node* self = &node();
    engine::tween::value(
        node(), 0, 1, delay,
        [self, from, bend, end](float t) {
            const float u = 1 - t;
            self->rect().setWorldPosition(from * (u * u) + bend * (2 * u * t) + end * (t * t));
        })
        .setEase(engine::Ease::InQuad)
        .onComplete([self] {
            PlaySound::Play("GetCoin");
            self->destroy();
        });
}

void Theme_CoinAnim::resetStatics() {
    coinImgs.clear();
    coinHasInit = false;
    quadrant_ = 0;
}

}  // namespace game::home
