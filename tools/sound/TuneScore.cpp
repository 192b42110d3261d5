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
             DrumStyle lastBarDrums, bool arpeggio) {
    // The chords of a section repeat until its eight bars are full.
    for (int i = 0; i < kBarsPerSection; ++i) {
        const ScoreChord& chord = *(chords.begin() + i % chords.size());
        score.bars.push_back({chord, i + 1 == kBarsPerSection ? lastBarDrums : drums, arpeggio});
    }
}

TuneScore compose() {
    TuneScore score;
    const double section = kBarsPerSection * score.beatsPerBar;
    // Theme, answer, theme again with the chime and the pluck, bridge: 32
    // bars, about a minute. The bridge ends on G, which leads back to the C
    // of the first bar when the tune is played again.
    addBars(score, {kC, kG, kAm, kF}, DrumStyle::Light, DrumStyle::Turn, false);
    addPhrase(score.lead, 0.0, kTheme, 0, section);

    addBars(score, {kF, kG, kEm, kAm, kF, kG, kC, kG}, DrumStyle::Full, DrumStyle::Turn, true);
    addPhrase(score.lead, section, kAnswer, 0, section);

    addBars(score, {kC, kG, kAm, kF}, DrumStyle::Full, DrumStyle::Turn, true);
    addPhrase(score.lead, 2 * section, kTheme, 0, section);
    addPhrase(score.bell, 2 * section, kTheme, 12, section);

    // The bridge drops the drums to hats for its first half.
    const size_t bridgeStart = score.bars.size();
    addBars(score, {kDm, kG, kC, kAm, kF, kG, kEm, kG}, DrumStyle::Full, DrumStyle::Fill, true);
    for (size_t i = bridgeStart; i < bridgeStart + kBarsPerSection / 2; ++i) {
        score.bars[i].drums = DrumStyle::Hats;
    }
    addPhrase(score.lead, 3 * section, kBridge, 0, section);
    return score;
}

} // namespace

const TuneScore& tuneScore() {
    static const TuneScore score = compose();
    return score;
}

} // namespace sound
