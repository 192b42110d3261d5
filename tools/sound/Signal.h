// A mono buffer of float samples (full scale is 1.0) at a fixed sample rate.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

class Signal {
public:
    Signal() = default;
    Signal(int sampleRate, size_t frames);

    int sampleRate() const { return sampleRate_; }
    size_t size() const { return samples_.size(); }
    double duration() const;
    float& operator[](size_t i) { return samples_[i]; }
    float operator[](size_t i) const { return samples_[i]; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `other` times `gain` from frame `offset` on, growing as needed.
    void mixIn(const Signal& other, size_t offset, float gain);
    void scale(float gain);
    // Cuts or pads with silence to `frames`.
    void resize(size_t frames) { samples_.resize(frames, 0.0f); }
    // Raised-cosine ramps over the first and last samples, so the ends sit
    // at zero whatever the voices left there.
    void fadeEdges(double inSeconds, double outSeconds);

    float peak() const;
    // Root mean square over the whole buffer.
    double rms() const;
    // The loudest stretch: the highest RMS over 50 ms windows. A short click
    // and a long chord of the same perceived level measure alike, which a
    // whole-buffer RMS would not.
    double loudness() const;

private:
    int sampleRate_ = 0;
    std::vector<float> samples_;
};

} // namespace sound
