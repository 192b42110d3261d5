/*
 * Plays a written score into one finished signal. Each of five parts (melody, bass, pad, pluck,
 * drums) places its notes, timed in seconds, in a Mixer of its own and returns the result. The
 * pitched parts draw their notes from one NoteCache that lives for the length of a render. render
 * then brings the parts to fixed loudness shares, sums them, cuts the result to the score's length
 * and fades its ends, in that order.
 */
#include "tools/sound/Tune.h"

#include "tools/sound/Layer.h"
#include "tools/sound/Mixer.h"
#include "tools/sound/NoteCache.h"
#include "tools/sound/Pitch.h"

#include <array>
#include <cmath>

namespace sound {

namespace {

using Mode = Filter::Mode;

// Each part's level in the mix, as a share of the melody's RMS.
constexpr float kMelodyShare = 1.0f;
constexpr float kBassShare = 0.8f;
constexpr float kPadShare = 0.4f;
constexpr float kPluckShare = 0.45f;
constexpr float kDrumShare = 0.7f;
// RMS that a share of 1 is scaled to, so the bass aims at 0.8 * 0.1 = 0.08. SoundGenerator passes
// the finished mix to a Leveller, so the proportions matter more than this figure.
constexpr float kMixReference = 0.1f;

constexpr float kBellGain = 0.35f;
constexpr double kEchoBeats = 0.75;
constexpr float kEchoFeedback = 0.3f;
constexpr int kEchoRepeats = 3;
// Applied both ways, so the pair is 0.1 semitone apart: around 220 Hz that beats about 1.3 times a
// second.
constexpr double kPadDetuneSemitones = 0.05;
constexpr double kPadOverlap = 0.1;
constexpr double kFadeIn = 0.005;
// The held chord of the ending has died away by then; this only makes sure
// the last echo reaches zero.
constexpr double kFadeOut = 2.0;
// The ending's chord is released this long before the piece ends, so its
// release and the echoes fall silent inside the score.
constexpr double kEndingRelease = 2.5;

// NoteCache tells instruments apart by address, so these must stay named objects that outlive the
// render. It sets pitch and gate in its own copy, which is why neither is given here.
const ToneVoice kLead{.harmonics = timbre::kWarm,
                      .vibratoRate = 5.0,
                      .vibratoDepth = 0.08,
                      .envelope = {0.012, 0.3, 0.55, 0.15}};
const ToneVoice kBell{.harmonics = {1.0, 0.0, 0.0, 0.3}, .envelope = {0.003, 0.35, 0.0, 0.3}};
const ToneVoice kPad{.harmonics = {1.0, 0.3, 0.12}, .envelope = {0.25, 0.8, 0.7, 0.5}};
const ToneVoice kPluck{.harmonics = timbre::kBright, .envelope = {0.003, 0.12, 0.0, 0.1}};
const ToneVoice kBass{.harmonics = {1.0, 0.6, 0.3, 0.12}, .envelope = {0.008, 0.25, 0.6, 0.08}};

// Share of a written length that is held; the rest leaves a gap for the release before the next
// note.
constexpr double kLeadGateShare = 0.92;
constexpr double kBassGateShare = 0.85;
constexpr double kPluckGate = 0.2;

struct BassStep {
    double beat;
    double beats;
    int interval; // semitones above the root
};
// Covers four beats with a rest from beat 1 to 1.5. On root 36 it plays 36, 36, 43, 48, 43.
constexpr std::array<BassStep, 5> kBassPattern{
    {{0.0, 1.0, 0}, {1.5, 0.5, 0}, {2.0, 1.0, 7}, {3.0, 0.5, 12}, {3.5, 0.5, 7}}};

// Which chord tone each eighth of the pluck plays; 3 is the root an octave up.
constexpr std::array<int, 8> kPluckPattern{0, 1, 2, 3, 2, 1, 2, 1};

// One character per eighth note: 'x' hits.
struct DrumPattern {
    // All three strings need eight characters, since renderDrums reads indices 0 to 7 of each.
    const char* kick;
    const char* snare;
    const char* hat;
};

DrumPattern patternFor(DrumStyle style) {
    switch (style) {
    case DrumStyle::Hats:
        return {"........", "........", "xxxxxxxx"};
    case DrumStyle::Light:
        return {"x...x...", "........", "xxxxxxxx"};
    case DrumStyle::Full:
        return {"x...x.x.", "..x...x.", "xxxxxxxx"};
    case DrumStyle::Turn:
        return {"x...x...", "..x...xx", "xxxxxx.."};
    case DrumStyle::End:
        return {"x.......", "........", "........"};
    case DrumStyle::Rest:
        return {"........", "........", "........"};
    case DrumStyle::Fill:
        // Leaves the switch for the pattern below it, which also serves as the function's final
        // return.
        break;
    }
    return {"x...x...", "..x.xxxx", "xxxx...."};
}

// The sine drops from 150 to 45 Hz within 0.12 s, inside its 0.15 s gate, and gives the thump; the
// noise, gated for 8 ms, adds only the knock at the front.
Recipe kickRecipe() {
    return {
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = timbre::kSine,
                            .freqStart = 150.0,
                            .freqEnd = 45.0,
                            .glide = 0.12,
                            .envelope = {0.002, 0.12, 0.0, 0.12},
                            .gate = 0.15}},
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::LowPass,
                             .cutoffStart = 1500.0,
                             .cutoffEnd = 800.0,
                             .envelope = {0.001, 0.005, 0.0, 0.01},
                             .gate = 0.008,
                             .gain = 0.3,
                             .seed = 201u}},
    };
}

Recipe snareRecipe() {
    return {
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::BandPass,
                             .cutoffStart = 1900.0,
                             .cutoffEnd = 1400.0,
                             .q = 0.8,
                             .envelope = {0.001, 0.07, 0.0, 0.08},
                             .gate = 0.1,
                             .seed = 203u}},
        {.at = 0.0,
         .voice = ToneVoice{.harmonics = timbre::kSine,
                            .freqStart = 220.0,
                            .freqEnd = 180.0,
                            .envelope = {0.001, 0.04, 0.0, 0.05},
                            .gate = 0.05,
                            .gain = 0.4}},
    };
}

Recipe hatRecipe() {
    return {
        {.at = 0.0,
         .voice = NoiseVoice{.mode = Mode::HighPass,
                             .cutoffStart = 8000.0,
                             .cutoffEnd = 8000.0,
                             .envelope = {0.001, 0.015, 0.0, 0.03},
                             .gate = 0.03,
                             .gain = 0.6,
                             .seed = 207u}},
    };
}

void levelPart(Signal& part, float share) {
    const double rms = part.rms();
    // A silent part has no level to scale from and would divide by zero.
    if (rms > 0.0) {
        part.scale(static_cast<float>(share * kMixReference / rms));
    }
}

void addEcho(Signal& signal, double delay, float feedback, int repeats) {
    // Echoes are taken from this untouched copy; feeding the growing signal back would echo the
    // echoes. With feedback 0.3 the repeats come at 0.3, 0.09 and 0.027.
    const Signal dry = signal;
    const size_t step = static_cast<size_t>(std::lround(delay * signal.sampleRate()));
    float gain = 1.0f;
    for (int i = 1; i <= repeats; ++i) {
        gain *= feedback;
        signal.mixIn(dry, step * i, gain);
    }
}

} // namespace

Tune::Tune(const TuneScore& score) : score_(score) {}

double Tune::barStart(size_t bar) const {
    return seconds(static_cast<double>(bar * score_.beatsPerBar));
}

Signal Tune::render(int sampleRate) const {
    const size_t frames = static_cast<size_t>(std::lround(score_.seconds() * sampleRate));
    Signal mix(sampleRate, frames);
    NoteCache notes(sampleRate);
    std::array<std::pair<Signal, float>, 5> parts{{
        {renderMelody(notes), kMelodyShare},
        {renderBass(notes), kBassShare},
        {renderPad(notes), kPadShare},
        {renderPluck(notes), kPluckShare},
        {renderDrums(sampleRate), kDrumShare},
    }};
    for (auto& [part, share] : parts) {
        levelPart(part, share);
        mix.mixIn(part, 0, 1.0f);
    }
    // Tails that ring past the last bar are cut; the end fades to zero.
    mix.resize(frames);
    // Must follow the cut: fading first would spend the ramp on a tail that is then removed and
    // leave an abrupt end.
    mix.fadeEdges(kFadeIn, kFadeOut);
    return mix;
}

void Tune::addLine(Mixer& mixer, NoteCache& notes, const std::vector<ScoreNote>& line,
                   const ToneVoice& instrument, float gain) const {
    for (const ScoreNote& n : line) {
        const double gate = seconds(n.beats) * kLeadGateShare;
        mixer.add(notes.note(instrument, n.note, gate), seconds(n.beat), gain);
    }
}

Signal Tune::renderMelody(NoteCache& notes) const {
    Mixer mixer(notes.sampleRate());
    addLine(mixer, notes, score_.lead, kLead, 1.0f);
    addLine(mixer, notes, score_.bell, kBell, kBellGain);
    Signal melody = mixer.take();
    // The echo goes in before levelling, so its energy counts towards the melody's share.
    addEcho(melody, seconds(kEchoBeats), kEchoFeedback, kEchoRepeats);
    return melody;
}

double Tune::endingHold(size_t bar) const {
    // Only the first of a run of ending bars starts the chord; later ones return 0 and stay under
    // the held sound.
    if (!score_.bars[bar].ending || (bar > 0 && score_.bars[bar - 1].ending)) {
        return 0.0;
    }
    // From this bar to the end of the score, less the release time. Two closing bars of 2 s each
    // give 4 - 2.5 = 1.5 s; a single one gives -0.5 s, which callers treat as nothing to play.
    return seconds(static_cast<double>(score_.bars.size() * score_.beatsPerBar)) - barStart(bar) -
           kEndingRelease;
}

Signal Tune::renderBass(NoteCache& notes) const {
    Mixer mixer(notes.sampleRate());
    for (size_t bar = 0; bar < score_.bars.size(); ++bar) {
        const int root = score_.bars[bar].chord.bass;
        if (score_.bars[bar].ending) {
            if (const double hold = endingHold(bar); hold > 0.0) {
                mixer.add(notes.note(kBass, root, hold), barStart(bar));
            }
            continue;
        }
        for (const BassStep& step : kBassPattern) {
            const double gate = seconds(step.beats) * kBassGateShare;
            mixer.add(notes.note(kBass, root + step.interval, gate),
                      barStart(bar) + seconds(step.beat));
        }
    }
    return mixer.take();
}

Signal Tune::renderPad(NoteCache& notes) const {
    Mixer mixer(notes.sampleRate());
    // Each chord's release runs under the next chord's slow attack, so the
    // pad crossfades instead of dipping at every bar line.
    const double barGate = seconds(score_.beatsPerBar) - kPadOverlap;
    for (size_t bar = 0; bar < score_.bars.size(); ++bar) {
        const double gate = score_.bars[bar].ending ? endingHold(bar) : barGate;
        if (gate <= 0.0) {
            continue;
        }
        for (int note : score_.bars[bar].chord.pad) {
            // Two voices a little apart beat slowly against each other:
            // a wider, moving sound than one voice.
            for (double detune : {-kPadDetuneSemitones, kPadDetuneSemitones}) {
                // Half gain each, so the pair together weighs about as much as one voice.
                mixer.add(notes.note(kPad, note + detune, gate), barStart(bar), 0.5f);
            }
        }
    }
    return mixer.take();
}

Signal Tune::renderPluck(NoteCache& notes) const {
    Mixer mixer(notes.sampleRate());
    const double eighth = seconds(0.5);
    for (size_t bar = 0; bar < score_.bars.size(); ++bar) {
        if (!score_.bars[bar].arpeggio) {
            continue;
        }
        const auto& pad = score_.bars[bar].chord.pad;
        // The pad chord needs at least three notes here. With 60, 64, 67 the pattern plays 60, 64,
        // 67, 72, 67, 64, 67, 64.
        const std::array<int, 4> tones{pad[0], pad[1], pad[2], pad[0] + 12};
        for (size_t i = 0; i < kPluckPattern.size(); ++i) {
            const int note = tones[static_cast<size_t>(kPluckPattern[i])];
            mixer.add(notes.note(kPluck, note, kPluckGate), barStart(bar) + eighth * i);
        }
    }
    return mixer.take();
}

Signal Tune::renderDrums(int sampleRate) const {
    // Each drum is rendered once and the same signal is placed at its hits, which differ only in
    // gain.
    const Signal kick = Mixer::render(kickRecipe(), sampleRate);
    const Signal snare = Mixer::render(snareRecipe(), sampleRate);
    const Signal hat = Mixer::render(hatRecipe(), sampleRate);
    Mixer mixer(sampleRate);
    const double eighth = seconds(0.5);
    for (size_t bar = 0; bar < score_.bars.size(); ++bar) {
        const DrumPattern pattern = patternFor(score_.bars[bar].drums);
        // Eight eighths fill a bar of four beats, the length the patterns are written for.
        for (size_t i = 0; i < 8; ++i) {
            const double at = barStart(bar) + eighth * i;
            if (pattern.kick[i] == 'x') {
                mixer.add(kick, at);
            }
            if (pattern.snare[i] == 'x') {
                mixer.add(snare, at, 0.7f);
            }
            if (pattern.hat[i] == 'x') {
                // Off-beats a little louder: the hats lean forward.
                mixer.add(hat, at, i % 2 == 1 ? 0.35f : 0.2f);
            }
        }
    }
    return mixer.take();
}

} // namespace sound
