#include "tools/sound/TuneScore.h"

#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace sound {

namespace {

// Chords in close voicing around middle C, so the pad moves by small steps.
const ScoreChord kC{48, {60, 64, 67}};
const ScoreChord kG{43, {59, 62, 67}};
const ScoreChord kAm{45, {60, 64, 69}};
const ScoreChord kF{41, {60, 65, 69}};
const ScoreChord kDm{50, {62, 65, 69}};
const ScoreChord kEm{40, {59, 64, 67}};

constexpr int kRest = 0;
constexpr int kBarsPerSection = 8;

using Phrase = std::initializer_list<std::pair<int, double>>; // note (or kRest), beats

// Theme: over C G Am F, twice.
const Phrase kTheme{
    {67, 0.5}, {72, 0.5}, {76, 1},    {74, 0.5},  {72, 0.5}, {76, 1}, // C
    {74, 1.5}, {71, 0.5}, {67, 1},    {kRest, 1},                     // G
    {69, 0.5}, {72, 0.5}, {76, 1},    {74, 0.5},  {72, 0.5}, {81, 1}, // Am
    {84, 1.5}, {81, 0.5}, {79, 1},    {77, 1},                        // F
    {67, 0.5}, {72, 0.5}, {76, 1},    {74, 0.5},  {72, 0.5}, {79, 1}, // C
    {74, 1.5}, {76, 0.5}, {77, 1},    {74, 1},                        // G
    {76, 1.5}, {72, 0.5}, {69, 1},    {72, 1},                        // Am
    {72, 2},   {69, 1},   {kRest, 1},                                 // F
};

// Answer: over F G Em Am, F G C G; higher, ending on the dominant.
const Phrase kAnswer{
    {81, 1},   {79, 0.5},  {77, 0.5}, {81, 1},   {84, 1},            // F
    {83, 1.5}, {81, 0.5},  {79, 2},                                  // G
    {79, 1},   {76, 0.5},  {79, 0.5}, {83, 1},   {79, 1},            // Em
    {81, 3},   {kRest, 1},                                           // Am
    {81, 0.5}, {79, 0.5},  {77, 1},   {81, 0.5}, {79, 0.5}, {77, 1}, // F
    {79, 0.5}, {77, 0.5},  {74, 1},   {71, 1},   {74, 1},            // G
    {76, 1},   {79, 0.5},  {84, 0.5}, {79, 1},   {76, 1},            // C
    {74, 2},   {kRest, 2},                                           // G
};

// Bridge: long notes over Dm G C Am, F G Em G, leading back to the theme.
const Phrase kBridge{
    {77, 2},   {81, 2},                      // Dm
    {79, 2},   {74, 2},                      // G
    {76, 2},   {79, 1},    {76, 1},          // C
    {72, 3},   {kRest, 1},                   // Am
    {69, 1},   {72, 1},    {77, 1}, {81, 1}, // F
    {79, 1.5}, {77, 0.5},  {74, 2},          // G
    {76, 1},   {79, 1},    {71, 2},          // Em
    {74, 2},   {kRest, 2},                   // G
};

// Interlude: a new tune over Am F C G, twice, in the middle of the piece.
const Phrase kInterlude{
    {76, 1},   {72, 1},   {69, 1},    {72, 1}, // Am
    {77, 1.5}, {76, 0.5}, {74, 1},    {72, 1}, // F
    {72, 1},   {76, 1},   {79, 1},    {76, 1}, // C
    {74, 2},   {71, 1},   {kRest, 1},          // G
    {76, 1},   {81, 1},   {79, 1},    {76, 1}, // Am
    {77, 1},   {81, 1},   {84, 1},    {81, 1}, // F
    {79, 1.5}, {76, 0.5}, {72, 2},             // C
    {71, 2},   {74, 1},   {kRest, 1},          // G
};

// Coda: over F G C Am, F G C C, climbing to the top C.
const Phrase kCoda{
    {77, 1},   {76, 0.5},  {74, 0.5}, {72, 1},   {69, 1}, // F
    {71, 1},   {74, 1},    {79, 2},                       // G
    {76, 1.5}, {74, 0.5},  {72, 1},   {76, 1},            // C
    {81, 2},   {79, 1},    {76, 1},                       // Am
    {77, 1},   {81, 1},    {84, 1.5}, {81, 0.5},          // F
    {79, 1},   {77, 1},    {74, 1},   {71, 1},            // G
    {72, 1.5}, {74, 0.5},  {76, 1},   {79, 1},            // C
    {84, 3},   {kRest, 1},                                // C
};

// The last four bars: the home note held over the home chord.
const Phrase kFinal{{72, 8}, {kRest, 8}};
const Phrase kFinalBell{{84, 4}, {kRest, 12}};

void addPhrase(std::vector<ScoreNote>& line, double beat, const Phrase& phrase, int transpose,
               double sectionBeats) {
    const double end = beat + sectionBeats;
    for (const auto& [note, beats] : phrase) {
        if (note != kRest) {
            line.push_back({beat, beats, note + transpose});
        }
        beat += beats;
    }
    // A mistyped length would slide every later note off its chord.
    if (beat != end) {
        throw std::logic_error("a phrase does not fill its section");
    }
}

void addBars(TuneScore& score, std::initializer_list<ScoreChord> chords, DrumStyle drums,
             DrumStyle lastBarDrums, bool arpeggio, int count = kBarsPerSection) {
    // The chords of a section repeat until its bars are full.
    for (int i = 0; i < count; ++i) {
        const ScoreChord& chord = *(chords.begin() + i % chords.size());
        score.bars.push_back({chord, i + 1 == count ? lastBarDrums : drums, arpeggio});
    }
}

// The sections in playing order, each one adding its bars and its melody at
// the beat where the score ends so far.
class Composer {
public:
    explicit Composer(TuneScore& score) : score_(score) {}

    void section(std::initializer_list<ScoreChord> chords, DrumStyle drums, DrumStyle last,
                 bool arpeggio, const Phrase* lead, int leadTranspose = 0,
                 const Phrase* bell = nullptr, int bellTranspose = 12, int bars = kBarsPerSection) {
        const double beat = static_cast<double>(score_.bars.size() * score_.beatsPerBar);
        const double length = static_cast<double>(bars * score_.beatsPerBar);
        addBars(score_, chords, drums, last, arpeggio, bars);
        if (lead) {
            addPhrase(score_.lead, beat, *lead, leadTranspose, length);
        }
        if (bell) {
            addPhrase(score_.bell, beat, *bell, bellTranspose, length);
        }
    }
    // The drums of the section's first `bars` bars drop to hats.
    void hatsAtTheStart(int bars) {
        const size_t start = score_.bars.size() - kBarsPerSection;
        for (size_t i = start; i < start + static_cast<size_t>(bars); ++i) {
            score_.bars[i].drums = DrumStyle::Hats;
        }
    }

private:
    TuneScore& score_;
};

TuneScore compose() {
    TuneScore score;
    Composer c(score);
    const auto theme = {kC, kG, kAm, kF};
    const auto answer = {kF, kG, kEm, kAm, kF, kG, kC, kG};
    const auto bridge = {kDm, kG, kC, kAm, kF, kG, kEm, kG};
    using D = DrumStyle;
    // 96 bars at 128 beats a minute: three minutes. Four bars of chords lead
    // in; the theme, its answer and the bridge come round twice with an
    // interlude and a quiet breakdown between; a coda climbs to the top C
    // and the last four bars hold the home chord.
    c.section(theme, D::Hats, D::Turn, true, nullptr, 0, nullptr, 12, 4);
    c.section(theme, D::Light, D::Turn, false, &kTheme);
    c.section(answer, D::Full, D::Turn, true, &kAnswer);
    c.section(theme, D::Full, D::Turn, true, &kTheme, 0, &kTheme);
    c.section(bridge, D::Full, D::Fill, true, &kBridge);
    c.hatsAtTheStart(kBarsPerSection / 2);
    c.section({kAm, kF, kC, kG}, D::Light, D::Turn, false, &kInterlude);
    c.section(answer, D::Full, D::Turn, true, &kAnswer, 0, &kAnswer);
    c.section(theme, D::Hats, D::Turn, true, &kTheme, -12);
    c.section(bridge, D::Full, D::Fill, true, &kBridge);
    c.hatsAtTheStart(kBarsPerSection / 2);
    c.section(theme, D::Full, D::Turn, true, &kTheme, 0, &kTheme);
    c.section(answer, D::Full, D::Turn, true, &kAnswer);
    c.section({kF, kG, kC, kAm, kF, kG, kC, kC}, D::Full, D::Fill, true, &kCoda, 0, &kCoda);
    c.section({kC}, D::Rest, D::Rest, false, &kFinal, 0, &kFinalBell, 0, 4);
    const size_t closing = score.bars.size() - 4;
    score.bars[closing].drums = D::End;
    for (size_t i = closing; i < score.bars.size(); ++i) {
        score.bars[i].ending = true;
    }
    return score;
}

} // namespace

const TuneScore& tuneScore() {
    static const TuneScore score = compose();
    return score;
}

} // namespace sound
