#include "engine/scene/particle/ParticleEmitter.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Float steps of 1/60 s add up to a hair under a whole number of births;
// without the slack a rate of 30 would give 29 in the first second.
constexpr double kBirthSlack = 1e-4;

} // namespace

ParticleColor Particle::color() const {
    float t = progress();
    return {lerp(startColor.r, endColor.r, t), lerp(startColor.g, endColor.g, t),
            lerp(startColor.b, endColor.b, t), lerp(startColor.a, endColor.a, t)};
}

float Particle::size() const {
    return lerp(startSize, endSize, progress());
}

ParticleEmitter::ParticleEmitter(ParticleConfig config, Random& random)
    : config_(std::move(config)), random_(random) {
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

void ParticleEmitter::reset() {
    particles_.clear();
    emitTime_ = 0.0;
    emitted_ = 0;
    emitting_ = true;
}

void ParticleEmitter::update(float dt) {
    advance(dt);
    if (emitting_) {
        emitDue(dt);
    }
}

void ParticleEmitter::advance(float dt) {
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.life;
    });
    for (Particle& p : particles_) {
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
    }
}

void ParticleEmitter::emitDue(float dt) {
    bool forever = config_.duration < 0.0f;
    emitTime_ += dt;
    if (!forever) {
        emitTime_ = std::min(emitTime_, static_cast<double>(config_.duration));
    }
    auto due = static_cast<uint64_t>(config_.burst) +
               static_cast<uint64_t>(std::floor(emitTime_ * config_.emissionRate + kBirthSlack));
    // Births beyond the cap are dropped, so at most the free room is spawned
    // however many fell due.
    uint64_t room = static_cast<uint64_t>(config_.maxParticles) - particles_.size();
    for (uint64_t n = std::min(due - std::min(due, emitted_), room); n > 0; --n) {
        spawn();
    }
    emitted_ = std::max(emitted_, due);
    if (!forever && emitTime_ >= config_.duration) {
        emitting_ = false;
    }
}

void ParticleEmitter::spawn() {
    // The order of the draws is part of the format's behaviour: a fixed seed
    // gives the same picture only while it stays the same.
    auto spread = [this](float base, float variance) {
        return base + variance * random_.nextSigned();
    };
    auto colour = [&](const ParticleColor& base, const ParticleColor& variance) {
        float r = clamp01(spread(base.r, variance.r));
        float g = clamp01(spread(base.g, variance.g));
        float b = clamp01(spread(base.b, variance.b));
        float a = clamp01(spread(base.a, variance.a));
        return ParticleColor{r, g, b, a};
    };
    const ParticleConfig& c = config_;
    Particle p;
    p.life = std::max(1e-3f, spread(c.life, c.lifeVariance));
    float x = spread(0.0f, c.positionVariance.x);
    float y = spread(0.0f, c.positionVariance.y);
    p.position = Vec2(x, y);
    float radians = spread(c.angle, c.angleVariance) * std::numbers::pi_v<float> / 180.0f;
    float speed = spread(c.speed, c.speedVariance);
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
    p.startColor = colour(c.startColor, c.startColorVariance);
    p.endColor = colour(c.endColor, c.endColorVariance);
    p.startSize = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    p.endSize = std::max(0.0f, spread(c.endSize, c.endSizeVariance));
    particles_.push_back(p);
}

} // namespace engine
