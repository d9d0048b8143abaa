/*
 * Carries one coin from its burst to its end in the counter. Scatter starts the frame loop and a
 * move to a random point; when that move ends, fly builds the path, walks the coin along it for
 * delay seconds and destroys the node. Points are worked out in units around the canvas centre and
 * turned back into world positions before a tween uses them. The frame list and the quadrant
 * counter are static, so coins share them.
 */
#include "game/home/Theme_CoinAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/media/PlaySound.h"
#include "game/core/media/SpriteScriptableObject.h"

namespace game::home {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

struct Screen {
    engine::Vec2 centre;
    float pixelsPerUnit = kCanvasUnitsPerWorldUnit;
};

// The screen of `node`: the centre and scale of its top-level canvas.
Screen screenOf(const engine::Node& node) {
    const engine::Node* top = &node;
    while (top->parent() != nullptr) top = top->parent();
    Screen s;
    s.centre = top->rect().worldRect().center();
    // Without a canvas on the topmost node the scale stays at 100. With a scale factor of 1.5 a
    // unit is 150 pixels, so a point 300 pixels right of the centre has x = 2.
    if (const auto* canvas = top->component<engine::Canvas>())
        s.pixelsPerUnit = kCanvasUnitsPerWorldUnit * canvas->scaleFactor();
    return s;
}

}  // namespace

void Theme_CoinAnim::awake() {
    // Keeps a second coin from appending the same frames again. The flag is set even when the load
    // fails, so no retry happens before resetStatics.
    if (coinHasInit) return;
    if (auto set = SpriteScriptableObject::Load("Sprite/Coin")) {
        set->Init();
        for (const auto& [name, sprite] : set->nameSpriteDir) coinImgs.push_back(sprite);
    }
    coinHasInit = true;
}

engine::Vec2 Theme_CoinAnim::toUnits(engine::Vec3 world) const {
    const Screen s = screenOf(node());
    return {(world.x - s.centre.x) / s.pixelsPerUnit, (world.y - s.centre.y) / s.pixelsPerUnit};
}

engine::Vec3 Theme_CoinAnim::toWorld(engine::Vec2 units) const {
    const Screen s = screenOf(node());
    return {s.centre.x + units.x * s.pixelsPerUnit, s.centre.y + units.y * s.pixelsPerUnit, 0};
}

void Theme_CoinAnim::Scatter() {
    rt = engine::Ref<engine::Node>(&node());
    spr = engine::Ref<engine::Image>(node().component<engine::Image>());
    startSequence(spin());
    auto& random = engine::Random::shared();
    // Four factors per burst: at quadrant 4 they are -1, 0, 0, 1, so x lies between -3 and 0 and y
    // between 0 and a.
    const auto q = static_cast<std::size_t>(quadrant);
    const float x =
        random.range(kRange * static_cast<float>(rangeCon[q]), kRange * static_cast<float>(rangeCon[q + 1]));
    // Holds the burst inside a circle of radius kRange: x = 1.8 allows a height of sqrt(9 - 3.24)
    // = 2.4.
    const float a = std::sqrt(std::max(0.f, kRange * kRange - x * x));
    const float y =
        random.range(a * static_cast<float>(rangeCon[q + 2]), a * static_cast<float>(rangeCon[q + 3]));
    quadrant = (quadrant + 4) % 16;
    node().rect().setLocalRotation(static_cast<float>(random.range(0, 360)));
    const engine::Vec2 from = toUnits(node().rect().worldPosition());
    // The tween belongs to the node, which may outlast this behaviour.
    engine::tween::move(node(), toWorld({from.x + x, from.y + y}), kScatterSeconds)
        .setEase(engine::Ease::OutQuad)
        .onComplete([self = engine::Ref<Theme_CoinAnim>(this)] {
            if (self) self->fly();
        });
}

engine::Task Theme_CoinAnim::spin() {
    if (coinImgs.empty()) co_return;
    std::size_t index =
        static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(coinImgs.size())));
    for (;;) {
        if (index >= coinImgs.size()) index = 0;
        if (engine::Image* image = spr.get()) image->setSprite(coinImgs[index]);
        // Tested on frame 0 alone, so a coin that passes the height on another frame spins on
        // until the index wraps.
        if (index == 0 && toUnits(node().rect().worldPosition()).y > kSpinStopsAbove) co_return;
        ++index;
        co_await engine::wait(kFrameSeconds);
    }
}

std::vector<engine::Vec2> Theme_CoinAnim::flightPath(engine::Vec2 p, engine::Vec2 t) {
    const float below = t.y - kRise;
    std::vector<engine::Vec2> path;
    // x grows evenly and y with the square of b, so the path steepens. From (0, 0) to (2, 6),
    // below is 2: the last bend point is about (1.89, 1.80), then comes (2, 2), and seven rises of
    // 4/7 end at (2, 6).
    for (int i = 0; i < kBendSteps; ++i) {
        const float b = static_cast<float>(i) * 100.f / kBendSteps;
        path.push_back(
            {p.x + std::abs(p.x - t.x) / 100.f * b, p.y + std::abs(p.y - below) / 10000.f * b * b});
    }
    path.push_back({t.x, below});
    for (int i = 1; i <= kRiseSteps; ++i)
        path.push_back({t.x, below + static_cast<float>(i) * kRise / kRiseSteps});
    return path;
}

engine::Vec2 Theme_CoinAnim::along(const std::vector<engine::Vec2>& path, float t) {
    if (path.empty()) return {};
    if (t >= 1) return path.back();
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += (path[i] - path[i - 1]).length();
    float left = std::clamp(t, 0.f, 1.f) * total;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float leg = (path[i] - path[i - 1]).length();
        // For legs of 3 and 1 and t = 0.5, left is 2, two thirds along the first leg. Zero-length
        // legs are passed over, as they would divide by zero.
        if (left <= leg && leg > 0) return path[i - 1] + (path[i] - path[i - 1]) * (left / leg);
        left -= leg;
    }
    return path.back();
}

void Theme_CoinAnim::fly() {
    engine::Node& coin = node();
    coin.setAsLastSibling();
    // The path in screen space, walked at even speed.
    std::vector<engine::Vec2> path = flightPath(toUnits(coin.rect().worldPosition()), toUnits(target));
    for (engine::Vec2& p : path) {
        const engine::Vec3 w = toWorld(p);
        p = {w.x, w.y};
    }
    // Back upright by the shorter way round.
    float turn = std::fmod(coin.rect().localRotation(), 360.f);
    // A rotation of 270 becomes -90, which the tween then brings to 0.
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    engine::Node* self = &coin;
    engine::tween::value(coin, 0, 1, delay,
                         [self, path = std::move(path), turn](float t) {
                             self->rect().setLocalRotation(turn * (1 - t));
                             const engine::Vec2 at = along(path, t);
                             self->rect().setWorldPosition({at.x, at.y, 0});
                         })
        .setEase(engine::Ease::Linear)
        .onComplete([self] {
            PlaySound::Play("GetCoin");
            self->destroy();
        });
}

void Theme_CoinAnim::resetStatics() {
    // Frames and flag are reset together: with the flag still set, awake would not refill the list
    // and spin would end at once.
    coinImgs.clear();
    coinHasInit = false;
    quadrant = 0;
}

}  // namespace game::home
