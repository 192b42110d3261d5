// A window opens the sound device only once its first frame is on screen:
// the music asked for before then starts as the device opens, paused if it
// was paused since, and none plays if it was stopped since.
#include "main/AssetRoots.h"
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string musicFile() {
    for (const std::string& root : tessellon::builtAssetRoots()) {
        const std::filesystem::path file = std::filesystem::path(root) / "raw/music_game.mp3";
        if (std::filesystem::exists(file)) {
            return file.string();
        }
    }
    return {};
}

TEST(SdlAudioStart, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    const std::string music = musicFile();
    ASSERT_FALSE(music.empty());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    enum class Then { Nothing, Pause, Stop };
    struct Case {
        Then then;
        bool playing;
        bool paused;
    };
    const Case cases[] = {
        {Then::Nothing, true, false}, {Then::Pause, true, true}, {Then::Stop, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.then));
        backend::SdlAudio audio(true);
        audio.playMusic(music, true);
        if (c.then == Then::Pause) {
            audio.pauseMusic();
        } else if (c.then == Then::Stop) {
            audio.stopMusic();
        }
        ASSERT_TRUE(audio.open());
        EXPECT_EQ(Mix_PlayingMusic() != 0, c.playing);
        // SDL_mixer's pause flag outlives the music, so it means something
        // only while some plays.
        if (c.playing) {
            EXPECT_EQ(Mix_PausedMusic() != 0, c.paused);
        }
    }
}

} // namespace
