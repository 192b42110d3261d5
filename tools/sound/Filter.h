// A state-variable filter (the trapezoidal form, stable for any cutoff below
// Nyquist) whose cutoff may change every sample, for swept noise.
#pragma once

namespace sound {

class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    // `q` of about 0.7 is flat; higher rings at the cutoff.
    Filter(Mode mode, double q);

    float process(float in, double cutoff, int sampleRate);

private:
    Mode mode_;
    double k_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

} // namespace sound
