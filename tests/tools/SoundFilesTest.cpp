// The sound files the build wrote: each one is there, is an unbroken MP3
// frame stream, and SDL_mixer decodes it to what was synthesised, with
// quiet ends and no clipping.
#include "support/AssetRoots.h"
#include "tools/sound/SoundGenerator.h"
#include "tools/sound/SoundTable.h"
#include "tools/sound/TuneScore.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using sound::SoundEntry;
using sound::SoundKind;
using testsupport::findAsset;

std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t id3Size(const std::vector<uint8_t>& b) {
    if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') {
        return 0;
    }
    // Four 7-bit bytes of size after the 10-byte header.
    return 10 +
           ((b[6] & 0x7fu) << 21 | (b[7] & 0x7fu) << 14 | (b[8] & 0x7fu) << 7 | (b[9] & 0x7fu));
}

// The length of the MPEG audio layer III frame whose header is at `at`, or
// 0 when there is no valid header there.
size_t frameLength(const std::vector<uint8_t>& b, size_t at) {
    if (at + 4 > b.size() || b[at] != 0xff || (b[at + 1] & 0xe0) != 0xe0) {
        return 0;
    }
    const int version = (b[at + 1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    const int layer = (b[at + 1] >> 1) & 3;   // 1: layer III
    const int bitrateIndex = b[at + 2] >> 4;
    const int rateIndex = (b[at + 2] >> 2) & 3;
    const int padding = (b[at + 2] >> 1) & 1;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return 0;
    }
    constexpr std::array<int, 15> kMpeg1{0,   32,  40,  48,  56,  64,  80, 96,
                                         112, 128, 160, 192, 224, 256, 320};
    constexpr std::array<int, 15> kMpeg2{0,  8,  16, 24,  32,  40,  48, 56,
                                         64, 80, 96, 112, 128, 144, 160};
    constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int kbps = (mpeg1 ? kMpeg1 : kMpeg2)[static_cast<size_t>(bitrateIndex)];
    const int rate = kRates[static_cast<size_t>(rateIndex)] >> (mpeg1 ? 0 : (version == 2 ? 1 : 2));
    return static_cast<size_t>((mpeg1 ? 144000 : 72000) * kbps / rate + padding);
}

// 5% of full scale.
constexpr int kQuietEnd = 1638;

class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Decoding needs no sound device; the dummy driver is asked for
        // here rather than trusted to come from the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        // Mono 16-bit at the rate the sounds were made at: a loaded chunk
        // holds the decoded samples as they are.
        ASSERT_EQ(Mix_OpenAudio(sound::SoundGenerator::kSampleRate, AUDIO_S16SYS, 1, 256), 0)
            << Mix_GetError();
        int channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(nullptr, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 1);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(SoundFiles, EveryFileIsAnUnbrokenMp3FrameStream) {
    for (const SoundEntry& e : sound::soundTable()) {
        SCOPED_TRACE(e.file);
        const std::string path = findAsset(e.file);
        ASSERT_FALSE(path.empty()) << "not written by the build";
        const std::vector<uint8_t> bytes = readFile(path);
        size_t at = id3Size(bytes);
        int frames = 0;
        while (at < bytes.size()) {
            const size_t length = frameLength(bytes, at);
            ASSERT_GT(length, 0u) << "no frame header at byte " << at;
            at += length;
            ++frames;
        }
        EXPECT_EQ(at, bytes.size()) << "the last frame is cut short";
        EXPECT_GE(frames, 2);
    }
}

// Frames the synthesis wrote for an entry; the tune's length is its score's.
size_t synthesisedFrames(const SoundEntry& e) {
    if (e.kind == SoundKind::Music) {
        return static_cast<size_t>(
            std::lround(sound::tuneScore().seconds() * sound::SoundGenerator::kSampleRate));
    }
    return sound::SoundGenerator::render(e).size();
}

TEST_F(SoundFiles, EveryFileDecodesToItsSynthesisWithQuietEndsAndNoClipping) {
    for (const SoundEntry& e : sound::soundTable()) {
        SCOPED_TRACE(e.file);
        Mix_Chunk* chunk = Mix_LoadWAV(findAsset(e.file).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const auto* pcm = reinterpret_cast<const int16_t*>(chunk->abuf);
        const size_t count = chunk->alen / sizeof(int16_t);
        const size_t synthesised = synthesisedFrames(e);
        // The encoder's delay and padding are trimmed by the decoder, give
        // or take one frame.
        EXPECT_NEAR(static_cast<double>(count), static_cast<double>(synthesised), 1152.0);
        ASSERT_GT(count, 0u);
        // The synthesis starts and ends at exactly zero; the codec may add
        // a little error before a sharp attack, far below a step one hears.
        EXPECT_LT(std::abs(pcm[0]), kQuietEnd);
        EXPECT_LT(std::abs(pcm[count - 1]), kQuietEnd);
        const int16_t* loudest = std::max_element(
            pcm, pcm + count, [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_LT(std::abs(*loudest), 32767);
        Mix_FreeChunk(chunk);
    }
}

TEST_F(SoundFiles, MusicLoadsAsAThreeMinuteTrack) {
    Mix_Music* music = Mix_LoadMUS(findAsset("raw/music_game.mp3").c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
    EXPECT_NEAR(Mix_MusicDuration(music), 180.0, 10.0);
    Mix_FreeMusic(music);
}

} // namespace
