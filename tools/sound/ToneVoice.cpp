/*
 * Builds a tone by adding sine harmonics on one running phase. For each sample, frequencyAt gives
 * the pitch after glide and vibrato. The harmonics that fit under the limit are then summed and
 * shaped by gain and envelope.
 */
#include "tools/sound/ToneVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {
constexpr double kHarmonicLimit = 0.45;
}

double ToneVoice::frequencyAt(double t, double length) const {
    double f = freqStart;
    if (freqEnd != freqStart) {
        const double span = glide > 0.0 ? glide : length;
        // Past the glide time the pitch stays at freqEnd; 150 to 45 Hz passes about 82 Hz halfway.
        const double x = span > 0.0 ? std::min(t / span, 1.0) : 1.0;
        f *= std::pow(freqEnd / freqStart, x);
    }
    if (vibratoDepth != 0.0) {
        f *=
            std::pow(2.0, vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * vibratoRate * t));
    }
    return f;
}

Signal ToneVoice::render(int sampleRate) const {
    const double length = envelope.length(gate);
    // One sample past the end of the release, where the envelope is zero.
    const size_t frames = static_cast<size_t>(length * sampleRate) + 1;
    Signal out(sampleRate, frames);
    const double nyquistLimit = kHarmonicLimit * sampleRate;
    double phase = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double f = frequencyAt(t, length);
        // sin(k x) by the recurrence sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x):
        // one sine and one cosine per sample however many harmonics.
        const double s1 = std::sin(phase);
        const double c2 = 2.0 * std::cos(phase);
        double prev = 0.0;
        double cur = s1;
        double sum = 0.0;
        // Frequencies rise with k, so the first one at or over the limit (19845 Hz at 44100) ends
        // the sum.
        for (size_t k = 0; k < harmonics.size() && f * (k + 1) < nyquistLimit; ++k) {
            sum += harmonics[k] * cur;
            const double next = c2 * cur - prev;
            prev = cur;
            cur = next;
        }
        out[i] = static_cast<float>(sum * gain * envelope.level(t, gate));
        // Adding up phase steps, rather than using f * t, keeps the wave continuous while the
        // pitch moves.
        phase += 2.0 * std::numbers::pi * f / sampleRate;
        if (phase > 2.0 * std::numbers::pi) {
            phase -= 2.0 * std::numbers::pi;
        }
    }
    return out;
}

} // namespace sound
