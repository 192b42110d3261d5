// A pitched voice: a sum of harmonics of one fundamental, which may glide
// from one frequency to another and wobble with vibrato, shaped by an
// envelope.
#pragma once

#include "tools/sound/Envelope.h"
#include "tools/sound/Signal.h"

#include <vector>

namespace sound {

struct ToneVoice {
    // Amplitude of the 1st, 2nd, 3rd ... harmonic. Harmonics at or above
    // 0.45 of the sample rate are left out, so high notes do not alias.
    std::vector<double> harmonics{1.0};
    double freqStart = 440.0;
    double freqEnd = 440.0;
    // Seconds the glide takes (exponential, so it sounds even); 0 glides
    // over the whole note.
    double glide = 0.0;
    double vibratoRate = 0.0;  // Hz
    double vibratoDepth = 0.0; // semitones
    Envelope envelope{0.005, 0.1, 0.7, 0.05};
    double gate = 0.1; // seconds held before the release
    double gain = 1.0;

    Signal render(int sampleRate) const;

private:
    double frequencyAt(double t, double length) const;
};

} // namespace sound
