/*
 * Builds the list of sound files once and pairs each effect with the layers that make it up. The
 * recipe functions return plain data: start times, tone or noise voices and their settings; no
 * samples are computed here. buildTable calls the fixed recipes once each and the combo and pop
 * recipes once per number. Those two turn their number into a pitch, so a higher number sounds
 * higher. soundTable hands out the finished list, and SoundGenerator walks it to render and write
 * each file.
 */
#include "tools/sound/SoundTable.h"

#include "tools/sound/Pitch.h"

#include <algorithm>
#include <array>

namespace sound {

namespace {

using Mode = Filter::Mode;

constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr int kPopBaseNote = 72; // C5
constexpr int kComboBaseNote = 72;
constexpr int kComboStep = 2; // semitones each combo level rises
// A major arpeggio upwards; combo n plays the first 3 + n notes of it.
constexpr std::array<int, 7> kComboArpeggio{0, 4, 7, 12, 16, 19, 24};
constexpr double kComboSpacing = 0.065;

// Number 0 is C5, so the tone climbs from about 314 to 523 Hz in 25 ms and then stays there.
Recipe popRecipe(int n) {
    const double f = popFrequency(n);
    // A quick upward bend into the note, then a short ring: a bubble.
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = {1.0, 0.15},
                            .freqStart = f * 0.6,
                            .freqEnd = f,
                            .glide = 0.025,
                            .envelope = {0.002, 0.05, 0.0, 0.06},
                            .gate = 0.05}},
    };
}

// n must lie between 0 and 4: at 4 the run uses all seven entries of the arpeggio, so more combo
// sounds need more entries there. Each level adds a note and lifts the run by two semitones; level
// 4 starts at note 80 and ends at 80 + 24 = 104.
Recipe comboRecipe(int n) {
    const int root = kComboBaseNote + kComboStep * n;
    const int count = 3 + n;
    // A shimmer of bright noise under the run.
    Recipe recipe{
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::HighPass,
                             .cutoffStart = 5000.0,
                             .cutoffEnd = 9000.0,
                             .envelope = {0.02, 0.15, 0.2, 0.15},
                             .gate = count * kComboSpacing,
                             .gain = 0.08,
                             .seed = 101u + static_cast<uint32_t>(n)}},
    };
    for (int i = 0; i < count; ++i) {
        // The last note alone is held longer and wavers, so the run comes to rest on it; the
        // earlier ones are gated for 0.06 s, just under the spacing of 0.065 s.
        const bool last = i == count - 1;
        recipe.push_back({.at = i * kComboSpacing,
                          .voice = ToneVoice{.harmonics = timbre::kBright,
                                             .freqStart = midiToHz(root + kComboArpeggio[i]),
                                             .freqEnd = midiToHz(root + kComboArpeggio[i]),
                                             .vibratoRate = last ? 6.0 : 0.0,
                                             .vibratoDepth = last ? 0.12 : 0.0,
                                             .envelope = {0.003, last ? 0.25 : 0.08,
                                                          last ? 0.3 : 0.0, last ? 0.25 : 0.08},
                                             .gate = last ? 0.2 : 0.06,
                                             .gain = 0.8}});
    }
    return recipe;
}

// With no glide time given, the tone falls over its whole length. The noise is gated for 6 ms
// against the tone's 20 ms, so it sharpens just the front of the click.
Recipe clickRecipe() {
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = {1.0, 0.2},
                            .freqStart = 1500.0,
                            .freqEnd = 1100.0,
                            .envelope = {0.001, 0.012, 0.0, 0.02},
                            .gate = 0.02}},
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::HighPass,
                             .cutoffStart = 4000.0,
                             .cutoffEnd = 4000.0,
                             .envelope = {0.0005, 0.004, 0.0, 0.006},
                             .gate = 0.006,
                             .gain = 0.3,
                             .seed = 11u}},
    };
}

Recipe backRecipe() {
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = {1.0, 0.25, 0.05},
                            .freqStart = 720.0,
                            .freqEnd = 420.0,
                            .envelope = {0.003, 0.05, 0.25, 0.06},
                            .gate = 0.08}},
    };
}

// The noise is gated for half as long as the tone, so it marks the hit and leaves the falling
// pitch to ring on.
Recipe downRecipe() {
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = {1.0, 0.3},
                            .freqStart = 240.0,
                            .freqEnd = 110.0,
                            .envelope = {0.002, 0.05, 0.0, 0.08},
                            .gate = 0.06}},
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::LowPass,
                             .cutoffStart = 1200.0,
                             .cutoffEnd = 300.0,
                             .envelope = {0.001, 0.02, 0.0, 0.04},
                             .gate = 0.03,
                             .gain = 0.6,
                             .seed = 23u}},
    };
}

Recipe createItemRecipe() {
    // Two rising blips, the second a fifth above the first.
    auto blip = [](double at, double f, double gate) {
        // Each blip starts at four fifths of its pitch and slides up in 30 ms: 528 to 660 Hz, then
        // 792 to 990 Hz.
        return Layer{.at = at,
                     .voice = ToneVoice{.harmonics = {1.0, 0.3},
                                        .freqStart = f * 0.8,
                                        .freqEnd = f,
                                        .glide = 0.03,
                                        .envelope = {0.003, 0.05, 0.3, 0.05},
                                        .gate = gate}};
    };
    // The ratio 990 / 660 = 1.5 makes the fifth. The second blip starts 10 ms after the first
    // one's gate closes at 0.06 s.
    return {blip(0.0, 660.0, 0.06), blip(0.07, 990.0, 0.08)};
}

Recipe eatRecipe() {
    // A rising whoosh under a quick bright chord run.
    Recipe recipe{
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::BandPass,
                             .cutoffStart = 600.0,
                             .cutoffEnd = 6000.0,
                             .q = 1.2,
                             .envelope = {0.05, 0.2, 0.3, 0.15},
                             .gate = 0.25,
                             .gain = 0.7,
                             .seed = 31u}},
    };
    const std::array<int, 3> notes{84, 88, 91}; // C6 E6 G6
    // Starts are 50 ms apart and gates last 120 ms, so the third note enters at 0.10 s while the
    // first is still held, and the run piles up into a chord.
    for (size_t i = 0; i < notes.size(); ++i) {
        recipe.push_back({.at = 0.05 * static_cast<double>(i),
                          .voice = ToneVoice{.harmonics = timbre::kBright,
                                             .freqStart = midiToHz(notes[i]),
                                             .freqEnd = midiToHz(notes[i]),
                                             .envelope = {0.003, 0.12, 0.0, 0.2},
                                             .gate = 0.12,
                                             .gain = 0.45}});
    }
    return recipe;
}

Recipe gameOverRecipe() {
    // Three falling notes, the last held and wavering.
    Recipe recipe;
    const std::array<int, 3> notes{67, 64, 60}; // G4 E4 C4
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        // The last note sinks to 0.94 of its pitch, about one semitone: C4 goes from 262 to 246
        // Hz. The first two stay level, gated for 0.22 s of the 0.3 s between starts.
        const double f = midiToHz(notes[i]);
        recipe.push_back({.at = 0.3 * static_cast<double>(i),
                          .voice = ToneVoice{.harmonics = timbre::kReed,
                                             .freqStart = f,
                                             .freqEnd = last ? f * 0.94 : f,
                                             .vibratoRate = last ? 5.0 : 0.0,
                                             .vibratoDepth = last ? 0.25 : 0.0,
                                             .envelope = {0.015, 0.2, 0.6, last ? 0.3 : 0.08},
                                             .gate = last ? 0.7 : 0.22}});
        // A second voice an octave below thickens each note. Its end factor must stay half of the
        // upper voice's (0.47 against 0.94), or the two would drift out of the octave during the
        // last slide.
        recipe.push_back({.at = 0.3 * static_cast<double>(i),
                          .voice = ToneVoice{.harmonics = timbre::kTriangle,
                                             .freqStart = f / 2.0,
                                             .freqEnd = last ? f * 0.47 : f / 2.0,
                                             .envelope = {0.02, 0.2, 0.6, last ? 0.3 : 0.08},
                                             .gate = last ? 0.7 : 0.22,
                                             .gain = 0.5}});
    }
    return recipe;
}

Recipe newScoreRecipe() {
    // A rising fanfare into a held major chord with sparkles on top.
    Recipe recipe;
    const std::array<int, 3> run{72, 76, 79}; // C5 E5 G5
    // Starts at 0, 0.1 and 0.2 s lead into the chord at 0.3 s, which keeps the same step; changing
    // the spacing means moving the chord too.
    for (size_t i = 0; i < run.size(); ++i) {
        recipe.push_back({.at = 0.1 * static_cast<double>(i),
                          .voice = ToneVoice{.harmonics = timbre::kWarm,
                                             .freqStart = midiToHz(run[i]),
                                             .freqEnd = midiToHz(run[i]),
                                             .envelope = {0.005, 0.1, 0.5, 0.05},
                                             .gate = 0.08,
                                             .gain = 0.8}});
    }
    const std::array<int, 3> chord{79, 84, 88}; // G5 C6 E6
    for (int note : chord) {
        recipe.push_back({.at = 0.3,
                          .voice = ToneVoice{.harmonics = timbre::kWarm,
                                             .freqStart = midiToHz(note),
                                             .freqEnd = midiToHz(note),
                                             .vibratoRate = 5.5,
                                             .vibratoDepth = 0.1,
                                             .envelope = {0.01, 0.3, 0.55, 0.35},
                                             .gate = 0.6,
                                             .gain = 0.5}});
    }
    // Alternates notes 100 and 103, about 2637 and 3136 Hz, at 0.35, 0.47, 0.59 and 0.71 s. All
    // four fall while the chord, gated from 0.3 to 0.9 s, is still held.
    for (int i = 0; i < 4; ++i) {
        recipe.push_back({.at = 0.35 + 0.12 * i,
                          .voice = ToneVoice{.harmonics = timbre::kSine,
                                             .freqStart = midiToHz(100 + (i % 2) * 3),
                                             .freqEnd = midiToHz(100 + (i % 2) * 3),
                                             .envelope = {0.002, 0.04, 0.0, 0.06},
                                             .gate = 0.04,
                                             .gain = 0.25}});
    }
    return recipe;
}

// Darkening noise and a sinking low tone start together, and a thin burst of high noise follows 50
// ms later. The two noises have different seeds, so they are not copies of one another.
Recipe bombExplodeRecipe() {
    return {
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::LowPass,
                             .cutoffStart = 4000.0,
                             .cutoffEnd = 150.0,
                             .q = 0.9,
                             .envelope = {0.003, 0.3, 0.0, 0.45},
                             .gate = 0.35,
                             .seed = 41u}},
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = {1.0, 0.2},
                            .freqStart = 95.0,
                            .freqEnd = 35.0,
                            .envelope = {0.003, 0.25, 0.0, 0.35},
                            .gate = 0.3,
                            .gain = 0.9}},
        {.at = 0.05,
         .voice = NoiseVoice{.mode = Mode::HighPass,
                             .cutoffStart = 3000.0,
                             .cutoffEnd = 1500.0,
                             .envelope = {0.002, 0.08, 0.0, 0.15},
                             .gate = 0.1,
                             .gain = 0.25,
                             .seed = 43u}},
    };
}

// The first tone triples its pitch in 0.25 s, exactly its gate, so it peaks as the release begins.
// The chirp at 0.26 s follows right after; if the glide or gate is lengthened, its start has to
// move as well.
Recipe bombAppearRecipe() {
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = timbre::kReed,
                            .freqStart = 260.0,
                            .freqEnd = 780.0,
                            .glide = 0.25,
                            .envelope = {0.01, 0.2, 0.6, 0.08},
                            .gate = 0.25,
                            .gain = 0.7}},
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::HighPass,
                             .cutoffStart = 6000.0,
                             .cutoffEnd = 6000.0,
                             .envelope = {0.02, 0.2, 0.3, 0.08},
                             .gate = 0.25,
                             .gain = 0.2,
                             .seed = 47u}},
        {.at = 0.26,
         .voice = ToneVoice{.harmonics = {1.0, 0.2},
                            .freqStart = 1040.0,
                            .freqEnd = 1560.0,
                            .glide = 0.02,
                            .envelope = {0.002, 0.05, 0.0, 0.06},
                            .gate = 0.05}},
    };
}

std::vector<SoundEntry> buildTable() {
    // The music entry has an empty recipe because SoundGenerator sees its kind and renders the
    // Tune instead. Table order is also the order in which the files are written.
    std::vector<SoundEntry> table{
        {"raw/music_game.mp3", SoundKind::Music, {}},
        {"raw/sound_click.mp3", SoundKind::Effect, clickRecipe()},
        {"raw/sound_eat0.mp3", SoundKind::Effect, eatRecipe()},
        {"raw/sound_gameover.mp3", SoundKind::Effect, gameOverRecipe()},
        {"raw/sound_newscore.mp3", SoundKind::Effect, newScoreRecipe()},
        {"raw/sound_back.mp3", SoundKind::Effect, backRecipe()},
        {"raw/sound_down.mp3", SoundKind::Effect, downRecipe()},
        {"raw/sound_bomb_explo.mp3", SoundKind::Effect, bombExplodeRecipe()},
        {"raw/sound_bomb_appear.mp3", SoundKind::Effect, bombAppearRecipe()},
        {"raw/sound_createitem.mp3", SoundKind::Effect, createItemRecipe()},
    };
    for (int n = 0; n < kComboSounds; ++n) {
        table.push_back(
            {"raw/sound_combo" + std::to_string(n) + ".mp3", SoundKind::Effect, comboRecipe(n)});
    }
    // Fifteen pops span two octaves and end on the base note again: number 14 gives 72 + 24 = 96,
    // about 2093 Hz.
    for (int n = 0; n < kPopSounds; ++n) {
        table.push_back(
            {"raw/sound_e" + std::to_string(n) + ".mp3", SoundKind::Effect, popRecipe(n)});
    }
    return table;
}

} // namespace

double popFrequency(int n) {
    // A negative n would give a negative remainder and index before the scale, so it counts as 0.
    n = std::max(n, 0);
    const int degrees = static_cast<int>(kMajorScale.size());
    // Whole sevens become octaves and the remainder picks the degree: n = 9 gives 72 + 12 * 1 + 4
    // = 88, about 1319 Hz.
    const int note = kPopBaseNote + 12 * (n / degrees) + kMajorScale[n % degrees];
    return midiToHz(note);
}

const std::vector<SoundEntry>& soundTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // good.
    static const std::vector<SoundEntry> table = buildTable();
    return table;
}

} // namespace sound
