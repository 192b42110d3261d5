// An unpitched voice: white noise from a seeded generator through a filter
// whose cutoff sweeps over the note, shaped by an envelope. Drums, hiss,
// explosions.
#pragma once

#include "tools/sound/Envelope.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Signal.h"

#include <cstdint>

namespace sound {

struct NoiseVoice {
    Filter::Mode mode = Filter::Mode::LowPass;
    double cutoffStart = 2000.0;
    double cutoffEnd = 2000.0; // reached (exponentially) at the end of the note
    double q = 0.7;
    Envelope envelope{0.002, 0.05, 0.0, 0.05};
    double gate = 0.05;
    double gain = 1.0;
    uint32_t seed = 1;

    Signal render(int sampleRate) const;
};

} // namespace sound
