// The written music of the game's tune: tempo, one chord per bar, the
// melody lines and how busy the drums are in each bar. Tune plays it. The
// piece is played once (about three minutes) and ends: its last bars hold
// the home chord and let it ring out.
#pragma once

#include <array>
#include <vector>

namespace sound {

struct ScoreNote {
    double beat;  // from the start of the tune
    double beats; // how long it is held
    int note;     // MIDI note number
};

struct ScoreChord {
    int bass;               // MIDI note of the bass root
    std::array<int, 3> pad; // the chord as the pad voices it
};

// End: one last kick on the downbeat; Rest: no drums.
enum class DrumStyle { Hats, Light, Full, Turn, Fill, End, Rest };

struct ScoreBar {
    ScoreChord chord;
    DrumStyle drums;
    bool arpeggio; // the plucked chord run plays in this bar
    // The closing bars: the bass and the pad strike the chord once, on the
    // first of them, and hold it into silence.
    bool ending = false;
};

struct TuneScore {
    double bpm = 128.0;
    int beatsPerBar = 4;
    std::vector<ScoreBar> bars;
    std::vector<ScoreNote> lead;
    // An octave-up chime doubling the lead where the tune comes back.
    std::vector<ScoreNote> bell;

    double secondsPerBeat() const { return 60.0 / bpm; }
    double seconds() const { return bars.size() * beatsPerBar * secondsPerBeat(); }
};

const TuneScore& tuneScore();

} // namespace sound
