// A particle effect as described by its .plist file: an XML property list
// whose root <dict> holds the keys below, each followed by its value. Numbers
// may be <real> or <integer>; a pair or a colour is an <array> of numbers.
//
//   texture            string   the particle picture, an asset path (required)
//   duration           number   seconds of emission; negative emits forever (required)
//   emissionRate       number   particles a second while emitting, <= 100000 (required)
//   burst              integer  particles emitted at once when the effect starts (0)
//   maxParticles       integer  live particles at most, 1..10000 (100)
//   life               number   seconds a particle lives, > 0 (required)
//   lifeVariance       number   +/- spread of life (0)
//   speed              number   starting speed in pixels a second (required)
//   speedVariance      number   (0)
//   angle              number   direction of travel in degrees, 0 right, 90 up (required)
//   angleVariance      number   (0)
//   gravity            [x y]    acceleration in pixels a second squared ([0 0])
//   positionVariance   [x y]    +/- spread of the birth place around the node ([0 0])
//   startColor         [r g b a] colour at birth, each 0..1 (required)
//   startColorVariance [r g b a] (all 0)
//   endColor           [r g b a] colour at death (required)
//   endColorVariance   [r g b a] (all 0)
//   startSize          number   width in pixels at birth, >= 0 (required)
//   startSizeVariance  number   (0)
//   endSize            number   width at death (startSize)
//   endSizeVariance    number   (0)
//   blend              string   "alpha" or "additive" ("alpha")
//
// Colour and size go in a straight line from birth to death. Every other
// number lies within +/- 1000000. An unknown or
// repeated key, a missing required key, a value of the wrong kind or out of
// range makes the whole file malformed: a typo must not pass unnoticed.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/RenderQueue.h"

#include <string>

namespace engine {

// A colour with channels 0..1, so interpolation keeps its precision.
struct ParticleColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

struct ParticleConfig {
    static constexpr int MAX_PARTICLES_LIMIT = 10000;

    std::string texture;
    float duration = -1.0f;
    float emissionRate = 0.0f;
    int burst = 0;
    int maxParticles = 100;
    float life = 1.0f;
    float lifeVariance = 0.0f;
    float speed = 0.0f;
    float speedVariance = 0.0f;
    float angle = 0.0f;
    float angleVariance = 0.0f;
    Vec2 gravity;
    Vec2 positionVariance;
    ParticleColor startColor;
    ParticleColor startColorVariance{0, 0, 0, 0};
    ParticleColor endColor;
    ParticleColor endColorVariance{0, 0, 0, 0};
    float startSize = 0.0f;
    float startSizeVariance = 0.0f;
    float endSize = 0.0f;
    float endSizeVariance = 0.0f;
    BlendMode blend = BlendMode::Alpha;

    // Reads the text of a .plist file; false with a short reason in `error`
    // (and `out` unspecified) when it is malformed.
    static bool parse(const std::string& text, ParticleConfig& out, std::string& error);
};

} // namespace engine
