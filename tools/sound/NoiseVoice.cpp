/*
 * Draws white noise, filters it under a moving cutoff and scales it by the envelope, sample by
 * sample; a fixed seed makes the result repeatable.
 */
#include "tools/sound/NoiseVoice.h"

#include "tools/sound/Random.h"

#include <cmath>

namespace sound {

Signal NoiseVoice::render(int sampleRate) const {
    const double length = envelope.length(gate);
    const size_t frames = static_cast<size_t>(length * sampleRate) + 1;
    Signal out(sampleRate, frames);
    Random random(seed);
    Filter filter(mode, q);
    const double ratio = cutoffEnd / cutoffStart;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The cutoff moves by equal factors in equal times: 4000 to 150 Hz passes about 775 Hz
        // halfway.
        const double cutoff = cutoffStart * std::pow(ratio, t / length);
        // The envelope comes after the filter, so its ringing ends at zero too.
        const float filtered = filter.process(random.bipolar(), cutoff, sampleRate);
        out[i] = static_cast<float>(filtered * gain * envelope.level(t, gate));
    }
    return out;
}

} // namespace sound
