#include "tools/sound/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {
constexpr double kMinAttack = 0.001;
constexpr double kMinRelease = 0.003;
constexpr double kMinDecay = 0.001;
} // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, kMinAttack)), decay_(std::max(decay, kMinDecay)),
      sustain_(std::clamp(sustain, 0.0, 1.0)), release_(std::max(release, kMinRelease)) {}

double Envelope::held(double t) const {
    if (t < attack_) {
        // Half a sine period: starts flat, so the first samples rise gently.
        const double x = t / attack_;
        return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
    }
    return sustain_ + (1.0 - sustain_) * std::exp(-(t - attack_) / decay_);
}

double Envelope::level(double t, double gate) const {
    gate = std::max(gate, 0.0);
    if (t <= 0.0 || t >= length(gate)) {
        return 0.0;
    }
    if (t < gate) {
        return held(t);
    }
    // Quadratic fall from the level reached at the gate; it meets zero with
    // zero slope, so the tail fades out instead of stopping.
    const double x = 1.0 - (t - gate) / release_;
    return held(gate) * x * x;
}

} // namespace sound
