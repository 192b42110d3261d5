/*
 * Turns start times into frames and sums each signal into mix_; layers are rendered first, at the
 * mixer's own rate.
 */
#include "tools/sound/Mixer.h"

#include <cmath>

namespace sound {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate), mix_(sampleRate, 0) {}

size_t Mixer::frameAt(double seconds) const {
    // Zero and negative times land on frame 0; 0.5 s at 44100 Hz is frame 22050.
    return seconds > 0.0 ? static_cast<size_t>(std::lround(seconds * sampleRate_)) : 0;
}

void Mixer::add(const Signal& signal, double at, float gain) {
    mix_.mixIn(signal, frameAt(at), gain);
}

void Mixer::add(const Recipe& recipe, double at) {
    for (const Layer& layer : recipe) {
        const Signal voice =
            std::visit([this](const auto& v) { return v.render(sampleRate_); }, layer.voice);
        add(voice, at + layer.at);
    }
}

Signal Mixer::render(const Recipe& recipe, int sampleRate) {
    Mixer mixer(sampleRate);
    mixer.add(recipe);
    // Moves the sum out, which is fine as the mixer ends here.
    return mixer.take();
}

} // namespace sound
