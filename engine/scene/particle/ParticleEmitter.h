// The simulation of one particle effect, apart from any node or texture so
// its maths can be checked alone. Emission follows the clock: after t seconds
// of emission, burst + floor(t * emissionRate) particles have been born
// (fewer when maxParticles were alive at a birth: that one is dropped, not
// postponed). Each frame first ages, moves and retires the living particles,
// then gives birth to the new ones at age 0. Positions are in the emitter's
// own space, with the emitter at the origin.
#pragma once

#include "engine/scene/particle/ParticleConfig.h"

#include <cstdint>
#include <vector>

namespace engine {

class Random;

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.0f;
    float life = 1.0f;
    ParticleColor startColor;
    ParticleColor endColor;
    float startSize = 0.0f;
    float endSize = 0.0f;

    // Fraction of its life gone, 0 at birth, below 1 while alive.
    float progress() const { return age / life; }
    ParticleColor color() const;
    float size() const;
};

class ParticleEmitter {
public:
    // `random` must outlive the emitter.
    ParticleEmitter(ParticleConfig config, Random& random);

    void update(float dt);
    // Emission ends now; living particles play out.
    void stop() { emitting_ = false; }
    // Back to the start: no particles, emission from time 0 with its burst.
    void reset();

    const ParticleConfig& config() const { return config_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // Still giving birth.
    bool isEmitting() const { return emitting_; }
    // Done emitting and every particle gone.
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    // Births so far, dropped ones included.
    uint64_t emittedCount() const { return emitted_; }
    double elapsed() const { return emitTime_; }

private:
    void advance(float dt);
    void emitDue(float dt);
    void spawn();

    ParticleConfig config_;
    Random& random_;
    std::vector<Particle> particles_;
    double emitTime_ = 0.0;
    uint64_t emitted_ = 0;
    bool emitting_ = true;
};

} // namespace engine
