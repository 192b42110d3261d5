// A peak limiter on the final mix, so music and effects together never pass
// full scale however many play at once. Interleaved float frames, samples in
// -1..1 when nothing is over; all channels of a frame share one gain, so the
// stereo picture does not move. The gain drops at once on a peak over the
// ceiling and recovers with the release time constant. Runs on the audio
// thread: process() must not allocate or block.
#pragma once

#include <cstddef>

namespace backend {

class AudioLimiter {
public:
    // -0.2 dB: a hair under full scale, so the conversion to the device's
    // integer samples never rounds to a clipped one.
    static constexpr float kCeiling = 0.977f;

    AudioLimiter(int sampleRate, int channels, double releaseSeconds = 0.15);

    void process(float* samples, size_t sampleCount);

    float gain() const { return gain_; }

private:
    int channels_;
    float release_; // share of the distance to unity gain recovered a frame
    float gain_ = 1.0f;
};

} // namespace backend
