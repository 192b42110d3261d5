// Brings a finished sound to a common loudness with its peak under a ceiling
// below full scale. The ceiling wins: a sound that cannot reach the loudness
// without passing it stays quieter rather than clip.
#pragma once

#include "tools/sound/Signal.h"

namespace sound {

class Leveller {
public:
    // `loudness` as Signal::loudness measures it; `ceiling` as a peak.
    Leveller(double loudness, double ceiling);

    void apply(Signal& signal) const;

    double loudness() const { return loudness_; }
    double ceiling() const { return ceiling_; }

private:
    double loudness_;
    double ceiling_;
};

} // namespace sound
