// Note numbers as MIDI counts them (60 is middle C, 69 is A at 440 Hz) and
// the harmonic recipes the sounds and the tune share.
#pragma once

#include <cmath>
#include <vector>

namespace sound {

inline double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

namespace timbre {
inline const std::vector<double> kSine{1.0};
// Odd harmonics falling as 1/n^2: a soft, hollow flute-like tone.
inline const std::vector<double> kTriangle{1.0, 0.0, 0.11, 0.0, 0.04, 0.0, 0.02};
// A few odd harmonics as 1/n: a rounded square, reedy.
inline const std::vector<double> kReed{1.0, 0.0, 0.33, 0.0, 0.2, 0.0, 0.14};
// Falling harmonics: a warm organ-like lead.
inline const std::vector<double> kWarm{1.0, 0.45, 0.25, 0.12, 0.06};
// Bright, many harmonics: plucked strings and chimes.
inline const std::vector<double> kBright{1.0, 0.5, 0.33, 0.2, 0.12, 0.08};
} // namespace timbre

} // namespace sound
