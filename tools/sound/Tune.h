// Plays a TuneScore with the synthesiser: drums from noise, a bass, a pad
// and a plucked run on the chords, and the melody with a light echo. Each
// part is brought to its share of the mix by its own level, so the balance
// holds whatever the voices' raw loudness.
#pragma once

#include "tools/sound/Signal.h"
#include "tools/sound/ToneVoice.h"
#include "tools/sound/TuneScore.h"

namespace sound {

class Mixer;
class NoteCache;

class Tune {
public:
    explicit Tune(const TuneScore& score);

    // Exactly the score's length; it starts and ends at zero.
    Signal render(int sampleRate) const;

private:
    Signal renderDrums(int sampleRate) const;
    Signal renderBass(NoteCache& notes) const;
    Signal renderPad(NoteCache& notes) const;
    Signal renderPluck(NoteCache& notes) const;
    Signal renderMelody(NoteCache& notes) const;
    void addLine(Mixer& mixer, NoteCache& notes, const std::vector<ScoreNote>& line,
                 const ToneVoice& instrument, float gain) const;
    double seconds(double beat) const { return beat * score_.secondsPerBeat(); }
    double barStart(size_t bar) const;
    // How long the chord struck on the first closing bar is held; 0 for
    // every other bar.
    double endingHold(size_t bar) const;

    const TuneScore& score_;
};

} // namespace sound
