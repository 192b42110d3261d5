// Sums voices and finished signals placed at times into one signal.
#pragma once

#include "tools/sound/Layer.h"
#include "tools/sound/Signal.h"

namespace sound {

class Mixer {
public:
    explicit Mixer(int sampleRate);

    void add(const Signal& signal, double at, float gain = 1.0f);
    // Every layer of `recipe`, shifted by `at`.
    void add(const Recipe& recipe, double at = 0.0);

    const Signal& mix() const { return mix_; }
    Signal take() { return std::move(mix_); }

    // A recipe on its own.
    static Signal render(const Recipe& recipe, int sampleRate);

private:
    size_t frameAt(double seconds) const;

    int sampleRate_;
    Signal mix_;
};

} // namespace sound
