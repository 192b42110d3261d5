/*
 * Sends the game's sound requests to the platform and keeps the little state that music needs. The
 * play, pause, resume and stop calls write their journal entry before any check, so a request that
 * changes nothing is still on record. Three statics describe the music: its last requested name,
 * whether that name resolved to a path, and the playing state. Effects leave no state here.
 */
#include "engine/core/AudioEngine.h"

#include "engine/base/ShortestDecimal.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The absolute path, or "" after reporting the name.
std::string resolve(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        files->reportMissing(file);
    }
    return path;
}

} // namespace

AudioEngine::State AudioEngine::state_ = AudioEngine::State::Stopped;
std::string AudioEngine::music_;
bool AudioEngine::musicFound_ = false;

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Journal::record({{"type", "music"}, {"action", "play"}, {"file", file}, {"loop", loop}});
    std::string path = resolve(file);
    // When the new name is found no stop is sent, and the change of track is left to playMusic.
    if (path.empty() && musicFound_ && state_ != State::Stopped) {
        // The old track must not go on under a silent new one.
        platform().stopMusic();
    }
    if (!path.empty()) {
        platform().playMusic(path, loop);
    }
    // Example: with a found track playing, a missing "b" sends one stopMusic and leaves music_
    // "b", musicFound_ false and state_ Playing. A later pause then only sets Paused.
    music_ = file;
    musicFound_ = !path.empty();
    state_ = State::Playing;
}

void AudioEngine::pauseBackgroundMusic() {
    Journal::record({{"type", "music"}, {"action", "pause"}});
    if (state_ != State::Playing) {
        return;
    }
    if (musicFound_) {
        platform().pauseMusic();
    }
    state_ = State::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    Journal::record({{"type", "music"}, {"action", "resume"}});
    if (state_ != State::Paused) {
        return;
    }
    if (musicFound_) {
        platform().resumeMusic();
    }
    state_ = State::Playing;
}

void AudioEngine::stopBackgroundMusic() {
    Journal::record({{"type", "music"}, {"action", "stop"}});
    // musicFound_ outlives a stop, so the state check is what keeps a second stop from reaching
    // the platform.
    if (state_ != State::Stopped && musicFound_) {
        platform().stopMusic();
    }
    state_ = State::Stopped;
}

void AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                             float gain) {
    // A NaN or infinite value is written as null: JSON has no number for it.
    Journal::record({{"type", "sound"},
                     {"action", "play"},
                     {"file", file},
                     {"loop", loop},
                     {"pitch", shortestDecimal(pitch)},
                     {"pan", shortestDecimal(pan)},
                     {"gain", shortestDecimal(gain)}});
    std::string path = resolve(file);
    if (!path.empty()) {
        platform().playEffect(path, loop, pitch, pan, gain);
    }
}

void AudioEngine::stopAllEffects() {
    Journal::record({{"type", "sound"}, {"action", "stopAll"}});
    platform().stopAllEffects();
}

void AudioEngine::end() {
    if (state_ != State::Stopped && musicFound_) {
        platform().stopMusic();
    }
    // Running effects are not tracked, so this goes out even when none is playing.
    platform().stopAllEffects();
    state_ = State::Stopped;
    music_.clear();
    musicFound_ = false;
}

} // namespace engine
