// Attack, decay, sustain and release of one note, as a gain from 0 to 1 over
// time. The gain is 0 at the start and again at the end of the release, and
// it never jumps: a note that starts or stops mid-waveform would click.
#pragma once

namespace sound {

class Envelope {
public:
    // attack, decay and release in seconds; decay is the time constant of
    // the fall towards `sustain` (0 to 1). Attack and release are at least a
    // few milliseconds whatever is asked, which is what keeps the ends quiet.
    Envelope(double attack, double decay, double sustain, double release);

    // The gain at `t` seconds after the start of a note held for `gate`
    // seconds: the release starts at `gate` from wherever the note was.
    double level(double t, double gate) const;
    // When the gain is back at zero for good.
    double length(double gate) const { return gate + release_; }

private:
    double held(double t) const;

    double attack_;
    double decay_;
    double sustain_;
    double release_;
};

} // namespace sound
