// The limiter on the final mix: what is under the ceiling passes untouched,
// anything over comes out under it, and the gain recovers after a peak. Then
// the measure that matters: the game's music at its loudest with its loudest
// effects over it, summed as the mixer does.
#include "platform/sdl/AudioLimiter.h"

#include "tools/sound/SoundGenerator.h"
#include "tools/sound/SoundTable.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using backend::AudioLimiter;

float peakOf(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float v : s) {
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

std::vector<float> stereoSine(float amplitude, size_t frames) {
    std::vector<float> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        s[2 * i] = s[2 * i + 1] = amplitude * static_cast<float>(std::sin(i * 0.05));
    }
    return s;
}

TEST(AudioLimiter, LeavesQuietSoundAloneAndKeepsLoudSoundUnderTheCeiling) {
    AudioLimiter limiter(44100, 2);
    std::vector<float> quiet = stereoSine(0.9f, 4410);
    const std::vector<float> original = quiet;
    limiter.process(quiet.data(), quiet.size());
    EXPECT_EQ(quiet, original);

    std::vector<float> loud = stereoSine(1.8f, 4410);
    limiter.process(loud.data(), loud.size());
    EXPECT_LE(peakOf(loud), AudioLimiter::kCeiling);
    EXPECT_GT(peakOf(loud), AudioLimiter::kCeiling * 0.99f) << "limited, not muted";

    // A second of silence later, the gain is back at unity.
    std::vector<float> silence(44100 * 2, 0.0f);
    limiter.process(silence.data(), silence.size());
    EXPECT_GT(limiter.gain(), 0.999f);
}

TEST(AudioLimiter, OneGainForBothChannelsOfAFrame) {
    AudioLimiter limiter(44100, 2);
    std::vector<float> frame{2.0f, 0.5f};
    limiter.process(frame.data(), frame.size());
    EXPECT_FLOAT_EQ(frame[0], AudioLimiter::kCeiling);
    EXPECT_FLOAT_EQ(frame[1], AudioLimiter::kCeiling / 4);
}

// The tune's loudest second with the three loudest effects starting on its
// peak, each at full gain, as SDL_mixer adds them in float.
TEST(AudioLimiter, TheGamesMusicUnderItsLoudestEffectsNeverClips) {
    std::vector<sound::Signal> effects;
    const sound::Signal* music = nullptr;
    sound::Signal rendered(1, 0);
    for (const sound::SoundEntry& e : sound::soundTable()) {
        if (e.kind == sound::SoundKind::Music) {
            rendered = sound::SoundGenerator::render(e);
            music = &rendered;
        } else {
            effects.push_back(sound::SoundGenerator::render(e));
        }
    }
    ASSERT_NE(music, nullptr);
    ASSERT_GE(effects.size(), 3u);
    auto signalPeak = [](const sound::Signal& s) {
        float peak = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
        }
        return peak;
    };
    std::sort(effects.begin(), effects.end(),
              [&](const auto& a, const auto& b) { return signalPeak(a) > signalPeak(b); });
    size_t loudest = 0;
    for (size_t i = 0; i < music->size(); ++i) {
        if (std::fabs((*music)[i]) > std::fabs((*music)[loudest])) {
            loudest = i;
        }
    }
    const size_t rate = static_cast<size_t>(music->sampleRate());
    const size_t start = loudest > rate / 2 ? loudest - rate / 2 : 0;
    const size_t frames = std::min(rate, music->size() - start);
    std::vector<float> mix(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        float v = (*music)[start + i];
        for (size_t e = 0; e < 3; ++e) {
            const size_t at = start + i;
            if (at >= loudest && at - loudest < effects[e].size()) {
                v += effects[e][at - loudest];
            }
        }
        mix[2 * i] = mix[2 * i + 1] = v;
    }
    const float raw = peakOf(mix);
    RecordProperty("raw_peak_milli", static_cast<int>(raw * 1000));
    EXPECT_GT(raw, 1.0f) << "the sum does pass full scale: the case the limiter is for";

    AudioLimiter limiter(music->sampleRate(), 2);
    limiter.process(mix.data(), mix.size());
    EXPECT_LE(peakOf(mix), AudioLimiter::kCeiling);
}

} // namespace
