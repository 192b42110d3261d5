/*
 * Scales each frame by a gain that drops instantly on a loud peak and creeps back towards 1,
 * carrying that gain from one buffer to the next.
 */
#include "platform/sdl/AudioLimiter.h"

#include <algorithm>
#include <cmath>

namespace backend {

AudioLimiter::AudioLimiter(int sampleRate, int channels, double releaseSeconds)
    : channels_(std::max(1, channels)),
      release_(static_cast<float>(
          1.0 - std::exp(-1.0 / (std::max(1, sampleRate) * std::max(1e-3, releaseSeconds))))) {}

void AudioLimiter::process(float* samples, size_t sampleCount) {
    const auto channels = static_cast<size_t>(channels_);
    for (size_t frame = 0; frame + channels <= sampleCount; frame += channels) {
        float peak = 0.0f;
        for (size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, std::fabs(samples[frame + c]));
        }
        // Recovery comes before the peak test, so the gain applied already fits this frame: a peak
        // of 1.954 forces it to 0.5. Silence never reaches the division.
        gain_ += (1.0f - gain_) * release_;
        if (peak * gain_ > kCeiling) {
            gain_ = kCeiling / peak;
        }
        // The clamp only catches the last bit a float product can round over.
        for (size_t c = 0; c < channels; ++c) {
            samples[frame + c] = std::clamp(samples[frame + c] * gain_, -kCeiling, kCeiling);
        }
    }
}

} // namespace backend
