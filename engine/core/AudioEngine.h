// The engine's sound: one background music track and any number of effects
// over it, played through the platform. Names are asset names resolved by
// FileUtils. Every call goes to the Journal as it was made; the music state
// is the game's view of it and does not depend on whether the file exists.
#pragma once

#include <string>

namespace engine {

class AudioEngine {
public:
    AudioEngine() = delete;

    // Replaces the current track. A name that cannot be found is reported
    // once and plays as silence: the state still says playing.
    static void playBackgroundMusic(const std::string& file, bool loop = false);
    // Pause only acts on a playing track, resume only on a paused one.
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    // Keeps the track's name, so getBackgroundMusic() can start it again.
    static void stopBackgroundMusic();
    static bool isBackgroundMusicPlaying() { return state_ == State::Playing; }
    static bool isBackgroundMusicPaused() { return state_ == State::Paused; }
    // The name of the last track played, "" before the first.
    static const std::string& getBackgroundMusic() { return music_; }

    // pitch 1 is the file's own speed, pan -1 (left) to 1 (right), gain 0..1.
    static void playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                           float pan = 0.0f, float gain = 1.0f);
    static void stopAllEffects();

    // Silences everything and forgets the track, without a journal entry:
    // for shutting down, and for tests to start clean.
    static void end();

private:
    enum class State { Stopped, Playing, Paused };

    static State state_;
    static std::string music_;
    // False while the current track is missing, so the platform hears nothing.
    static bool musicFound_;
};

} // namespace engine
