/*
 * Each call derives coefficients from the current cutoff, solves for the band-pass and low-pass
 * values, then advances two state values. Samples must therefore come in order, with one instance
 * per stream.
 */
#include "tools/sound/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {
constexpr double kMinCutoff = 10.0;
constexpr double kMaxCutoffFraction = 0.45;
constexpr double kMinQ = 0.1;
} // namespace

Filter::Filter(Mode mode, double q) : mode_(mode), k_(1.0 / std::max(q, kMinQ)) {}

float Filter::process(float in, double cutoff, int sampleRate) {
    // Keeps the tangent below its pole at half the sample rate; at 44100 Hz the limit is 19845 Hz.
    const double fc = std::clamp(cutoff, kMinCutoff, kMaxCutoffFraction * sampleRate);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    const double a1 = 1.0 / (1.0 + g * (g + k_));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
    case Mode::LowPass:
        return static_cast<float>(v2);
    case Mode::BandPass:
        return static_cast<float>(v1);
    case Mode::HighPass:
        break;
    }
    // High-pass is the input less the damped band-pass and the low-pass.
    return static_cast<float>(in - k_ * v1 - v2);
}

} // namespace sound
