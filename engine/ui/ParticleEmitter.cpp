#include "engine/ui/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
}

void ParticleEmitter::onEnable() {
    if (settings.playOnEnable) play();
}

void ParticleEmitter::play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    if (settings.burst > 0) emit(settings.burst);
}

void ParticleEmitter::stop(bool clearAll) {
    playing_ = false;
    if (clearAll) particles_.clear();
}

void ParticleEmitter::emit(int count) {
    const Settings& s = settings;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        Particle p;
        float angle = (s.direction + random_.range(-s.spread / 2, s.spread / 2)) * kDeg;
        float speed = s.speed + random_.range(-s.speedSpread, s.speedSpread);
        Vec2 dir{std::cos(angle), std::sin(angle)};
        if (s.radius > 0) {
            float a = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
            float r = s.radius * std::sqrt(random_.value());
            p.position = {std::cos(a) * r, std::sin(a) * r};
        }
        p.velocity = dir * speed;
        p.lifetime = std::max(0.01f, s.lifetime + random_.range(-s.lifetimeSpread, s.lifetimeSpread));
        p.rotation = random_.range(0.0f, 360.0f);
        p.spin = s.spin * (random_.value() < 0.5f ? -1.0f : 1.0f);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    simulate(Time::deltaTime());
    // Between sparse spawns nothing may move on screen, yet the next spawn is due.
    if (isAlive()) Engine::current().wakeWithin(0);
}

void ParticleEmitter::simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += settings.gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    cycleTime_ += dt;
    emitDebt_ += settings.rate * dt;
    int whole = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(whole);
    emit(whole);
    if (cycleTime_ >= settings.duration) {
        if (settings.loop) {
            cycleTime_ -= settings.duration;
            if (settings.burst > 0) emit(settings.burst);
        } else {
            playing_ = false;
        }
    }
}

void ParticleEmitter::populateMesh(UIMesh& mesh, const UIDrawContext& ctx) {
    if (particles_.empty()) return;
    const Sprite* s = ctx.atlas
                          ? (settings.sprite.empty() ? &ctx.atlas->white() : &ctx.atlas->get(settings.sprite))
                          : nullptr;
    mesh.setTexture(s ? s->texture : 0);
    Color base = multiply(color(), tint());
    Vec2 uv0 = s ? Vec2{s->uLeft, s->vBottom} : Vec2{0, 1};
    Vec2 uv1 = s ? Vec2{s->uRight, s->vTop} : Vec2{1, 0};
    for (const Particle& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float half = lerp(settings.startSize, settings.endSize, t) * 0.5f;
        if (half <= 0) continue;
        Color32 c = toBytes(multiply(lerp(settings.startColor, settings.endColor, t), base));
        float cs = std::cos(p.rotation * kDeg) * half, sn = std::sin(p.rotation * kDeg) * half;
        Vec2 ax{cs, sn}, ay{-sn, cs};
        mesh.addQuad({p.position - ax - ay, uv0, c}, {p.position - ax + ay, {uv0.x, uv1.y}, c},
                     {p.position + ax + ay, uv1, c}, {p.position + ax - ay, {uv1.x, uv0.y}, c});
    }
}

}  // namespace engine
