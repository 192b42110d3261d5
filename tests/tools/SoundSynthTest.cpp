// The synthesiser's pieces where a fault would be heard: notes that start or
// stop with a jump (a click), sounds louder than the rest or clipping, the
// pop series not rising, and a tune whose melody slid off its chords.
#include "tools/sound/Envelope.h"
#include "tools/sound/SoundGenerator.h"
#include "tools/sound/SoundTable.h"
#include "tools/sound/Tune.h"
#include "tools/sound/TuneScore.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using sound::Envelope;
using sound::Signal;
using sound::SoundEntry;
using sound::SoundGenerator;
using sound::SoundKind;

constexpr int kRate = SoundGenerator::kSampleRate;

struct EnvelopeCase {
    const char* name;
    double attack, decay, sustain, release, gate;
};

// A full-scale step between two samples is a click; a ramp of a millisecond
// or more stays far below this.
constexpr double kMaxStep = 0.05;

TEST(SoundEnvelope, StartsAndEndsAtZeroWithoutAJump) {
    const EnvelopeCase cases[] = {
        {"percussive", 0.002, 0.05, 0.0, 0.06, 0.05},
        {"pad", 0.25, 0.8, 0.7, 0.5, 1.0},
        {"released during the attack", 0.1, 0.2, 0.5, 0.05, 0.02},
        {"no attack or release asked for", 0.0, 0.1, 1.0, 0.0, 0.1},
        {"no gate", 0.01, 0.1, 0.5, 0.05, 0.0},
    };
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Envelope env(c.attack, c.decay, c.sustain, c.release);
        const double length = env.length(c.gate);
        EXPECT_EQ(env.level(0.0, c.gate), 0.0);
        EXPECT_EQ(env.level(length, c.gate), 0.0);
        double previous = 0.0;
        double maxStep = 0.0;
        for (int i = 1; i <= static_cast<int>(length * kRate) + 1; ++i) {
            const double level = env.level(static_cast<double>(i) / kRate, c.gate);
            ASSERT_GE(level, 0.0);
            ASSERT_LE(level, 1.0);
            maxStep = std::max(maxStep, std::fabs(level - previous));
            previous = level;
        }
        EXPECT_LT(maxStep, kMaxStep);
    }
}

std::vector<const SoundEntry*> effects() {
    std::vector<const SoundEntry*> out;
    for (const SoundEntry& e : sound::soundTable()) {
        if (e.kind == SoundKind::Effect) {
            out.push_back(&e);
        }
    }
    return out;
}

TEST(SoundLevels, EveryEffectIsSilentAtItsEndsAtACommonLoudnessAndUnderTheCeiling) {
    for (const SoundEntry* e : effects()) {
        SCOPED_TRACE(e->file);
        const Signal s = SoundGenerator::render(*e);
        ASSERT_GT(s.size(), 100u);
        EXPECT_LT(std::fabs(s[0]), 1e-6f);
        EXPECT_LT(std::fabs(s[s.size() - 1]), 1e-6f);
        EXPECT_LE(s.peak(), SoundGenerator::kCeiling + 1e-6);
        // Either at the common loudness, or held back by the ceiling.
        const bool atLoudness = std::fabs(s.loudness() - SoundGenerator::kEffectLoudness) <
                                0.01 * SoundGenerator::kEffectLoudness;
        const bool atCeiling = std::fabs(s.peak() - SoundGenerator::kCeiling) < 1e-4;
        EXPECT_TRUE(atLoudness || atCeiling) << "loudness " << s.loudness() << " peak " << s.peak();
        // Nothing much quieter than the rest either.
        EXPECT_GT(s.loudness(), 0.5 * SoundGenerator::kEffectLoudness);
    }
}

TEST(SoundLevels, NoiseIsTheSameOnEveryRun) {
    const SoundEntry* explosion = nullptr;
    for (const SoundEntry* e : effects()) {
        if (e->file == "raw/sound_bomb_explo.mp3") {
            explosion = e;
        }
    }
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(SoundGenerator::render(*explosion).samples(),
              SoundGenerator::render(*explosion).samples());
}

// Zero crossings per second, counted with a little hysteresis so quiet
// noise under the tone does not count.
double crossingRate(const Signal& s) {
    const float threshold = 0.05f * s.peak();
    int crossings = 0;
    int side = 0;
    for (float x : s.samples()) {
        const int now = x > threshold ? 1 : (x < -threshold ? -1 : side);
        if (side != 0 && now != side) {
            ++crossings;
        }
        side = now;
    }
    return crossings / s.duration();
}

const SoundEntry& entry(const std::string& file) {
    for (const SoundEntry& e : sound::soundTable()) {
        if (e.file == file) {
            return e;
        }
    }
    throw std::runtime_error("no entry " + file);
}

TEST(SoundSeries, PopsAndCombosRiseInPitchWithTheirNumber) {
    const struct {
        const char* prefix;
        int count;
    } series[] = {{"raw/sound_e", sound::kPopSounds}, {"raw/sound_combo", sound::kComboSounds}};
    for (const auto& s : series) {
        double previous = 0.0;
        for (int n = 0; n < s.count; ++n) {
            const std::string file = s.prefix + std::to_string(n) + ".mp3";
            SCOPED_TRACE(file);
            const double rate = crossingRate(SoundGenerator::render(entry(file)));
            EXPECT_GT(rate, previous * 1.02);
            previous = rate;
        }
    }
}

int pitchClass(int note) {
    return note % 12;
}

TEST(SoundTune, LastsAboutThreeMinutesAndEveryBarOpensOnANoteOfItsChord) {
    const sound::TuneScore& score = sound::tuneScore();
    EXPECT_NEAR(score.seconds(), 180.0, 10.0);
    const double totalBeats = static_cast<double>(score.bars.size() * score.beatsPerBar);
    for (const auto* line : {&score.lead, &score.bell}) {
        for (const sound::ScoreNote& n : *line) {
            SCOPED_TRACE("note at beat " + std::to_string(n.beat));
            EXPECT_LE(n.beat + n.beats, totalBeats);
            if (std::fmod(n.beat, score.beatsPerBar) != 0.0) {
                continue;
            }
            const sound::ScoreChord& chord =
                score.bars[static_cast<size_t>(n.beat) / score.beatsPerBar].chord;
            const bool inChord = std::any_of(chord.pad.begin(), chord.pad.end(), [&](int p) {
                return pitchClass(p) == pitchClass(n.note);
            });
            EXPECT_TRUE(inChord) << "note " << n.note;
        }
    }
}

// The piece ends rather than stops: its last note and chord are the home
// ones (C), and the closing bars die away to silence inside the track
// instead of being cut off.
TEST(SoundTune, EndsOnTheHomeChordAndDiesAwayBeforeTheTrackEnds) {
    const sound::TuneScore& score = sound::tuneScore();
    ASSERT_FALSE(score.lead.empty());
    EXPECT_EQ(pitchClass(score.lead.back().note), 0);
    EXPECT_EQ(pitchClass(score.bars.back().chord.bass), 0);
    EXPECT_TRUE(score.bars.back().ending);

    const sound::Signal tune = sound::Tune(score).render(8000);
    auto rms = [&](double from, double to) {
        const auto a = static_cast<size_t>(from * tune.sampleRate());
        const auto b = std::min(tune.size(), static_cast<size_t>(to * tune.sampleRate()));
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) {
            sum += static_cast<double>(tune[i]) * tune[i];
        }
        return std::sqrt(sum / static_cast<double>(b - a));
    };
    const double length = score.seconds();
    const double body = rms(0.0, length);
    EXPECT_LT(rms(length - 1.0, length), body * 0.02) << "the last second is silent";
    EXPECT_GT(rms(length - 7.0, length - 4.0), body * 0.1) << "the closing chord is heard";
    // Nowhere in the body does the music drop out for a whole bar.
    const double bar = score.beatsPerBar * score.secondsPerBeat();
    for (double at = 0.0; at + bar < length - 4 * bar; at += bar) {
        EXPECT_GT(rms(at, at + bar), body * 0.1) << "bar at " << at << " s";
    }
}

} // namespace
