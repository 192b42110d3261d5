/*
 * Scales a signal by one gain, leaving silence untouched so neither ratio divides by zero.
 */
#include "tools/sound/Leveller.h"

#include <algorithm>

namespace sound {

Leveller::Leveller(double loudness, double ceiling) : loudness_(loudness), ceiling_(ceiling) {}

void Leveller::apply(Signal& signal) const {
    const double measured = signal.loudness();
    const double peak = signal.peak();
    if (measured <= 0.0 || peak <= 0.0) {
        return;
    }
    // Loudness 0.1 aimed at 0.2 with peak 0.6 under 0.9 gives min(2, 1.5) = 1.5.
    const double gain = std::min(loudness_ / measured, ceiling_ / peak);
    signal.scale(static_cast<float>(gain));
}

} // namespace sound
