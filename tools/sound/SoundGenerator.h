// Makes every file of the sound table: synthesise, level, encode, write.
#pragma once

#include "tools/sound/SoundTable.h"

#include <filesystem>

namespace sound {

class SoundGenerator {
public:
    static constexpr int kSampleRate = 44100;
    // Effects and music share one loudness scale; the music sits a little
    // under the effects, which must be heard over it.
    static constexpr double kEffectLoudness = 0.2;
    static constexpr double kMusicLoudness = 0.16;
    // Peak ceiling, about -1.4 dB: room for the small overshoot MP3
    // encoding adds, so the decoded sound does not clip either.
    static constexpr double kCeiling = 0.85;

    // The finished samples of one entry, as they go to the encoder.
    static Signal render(const SoundEntry& entry);

    // Writes every file under `root` (e.g. root/raw/sound_click.mp3), and,
    // when `webRoot` is given, the web page's smaller copy of the music under
    // it (webRoot/raw/music_game.mp3). Throws std::runtime_error on the
    // first failure.
    static void writeAll(const std::filesystem::path& root,
                         const std::filesystem::path& webRoot = {});
};

} // namespace sound
