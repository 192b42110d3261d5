/*
 * Changes and measures a buffer of samples. Mixing adds one signal onto another and may lengthen
 * the target, while scaling and edge fades keep its length. The measures leave the samples alone
 * and give zero for an empty signal.
 */
#include "tools/sound/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {
constexpr double kLoudnessWindow = 0.050;
constexpr double kLoudnessHop = 0.010;
} // namespace

Signal::Signal(int sampleRate, size_t frames) : sampleRate_(sampleRate), samples_(frames, 0.0f) {}

double Signal::duration() const {
    return sampleRate_ > 0 ? static_cast<double>(samples_.size()) / sampleRate_ : 0.0;
}

// Frames are added one to one with no rate conversion, so both signals need the same sample rate.
void Signal::mixIn(const Signal& other, size_t offset, float gain) {
    if (samples_.size() < offset + other.size()) {
        samples_.resize(offset + other.size(), 0.0f);
    }
    for (size_t i = 0; i < other.size(); ++i) {
        samples_[offset + i] += other[i] * gain;
    }
}

void Signal::scale(float gain) {
    for (float& s : samples_) {
        s *= gain;
    }
}

void Signal::fadeEdges(double inSeconds, double outSeconds) {
    const size_t n = samples_.size();
    auto ramp = [](size_t i, size_t len) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / len);
    };
    const size_t in = std::min(n, static_cast<size_t>(inSeconds * sampleRate_));
    for (size_t i = 0; i < in; ++i) {
        samples_[i] *= static_cast<float>(ramp(i, in));
    }
    const size_t out = std::min(n, static_cast<size_t>(outSeconds * sampleRate_));
    for (size_t i = 0; i < out; ++i) {
        // Counts back from the end, so the very last sample is multiplied by zero.
        samples_[n - 1 - i] *= static_cast<float>(ramp(i, out));
    }
}

float Signal::peak() const {
    float p = 0.0f;
    for (float s : samples_) {
        p = std::max(p, std::fabs(s));
    }
    return p;
}

double Signal::rms() const {
    if (samples_.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float s : samples_) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / samples_.size());
}

double Signal::loudness() const {
    const size_t window = std::max<size_t>(1, static_cast<size_t>(kLoudnessWindow * sampleRate_));
    // At least one, or the loop below would never advance; at 44100 Hz the hop is 441 samples and
    // the window 2205.
    const size_t hop = std::max<size_t>(1, static_cast<size_t>(kLoudnessHop * sampleRate_));
    // A prefix sum of squares makes every window O(1).
    std::vector<double> prefix(samples_.size() + 1, 0.0);
    for (size_t i = 0; i < samples_.size(); ++i) {
        prefix[i + 1] = prefix[i] + static_cast<double>(samples_[i]) * samples_[i];
    }
    double loudest = 0.0;
    // The first window runs even when the signal is shorter, still divided by the full window: 10
    // ms at RMS 0.5 measures sqrt(0.25 * 0.2), about 0.22.
    for (size_t start = 0; start == 0 || start + window <= samples_.size(); start += hop) {
        const size_t end = std::min(samples_.size(), start + window);
        loudest = std::max(loudest, (prefix[end] - prefix[start]) / window);
    }
    return std::sqrt(loudest);
}

} // namespace sound
