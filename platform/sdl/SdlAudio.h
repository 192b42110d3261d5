// Sound through SDL_mixer: one music stream and up to 32 effects mixed over
// it. SDL_mixer mixes in float, which keeps a sum over full scale intact,
// and a limiter on the finished mix brings it back under before the device
// gets integers: nothing clips. Loaded files stay cached by path until the
// platform closes. Without an audio device every call is a silent no-op.
// The device opens in open(), which a window calls once its first frame is
// on screen: the music asked for before then starts as it opens (paused if
// it was paused since), and effects asked for before then are not played.
#pragma once

#include "platform/sdl/AudioLimiter.h"

#include <memory>
#include <string>
#include <unordered_map>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace backend {

class SdlAudio {
public:
    explicit SdlAudio(bool headless);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device, once; false (and every call silent) without one.
    bool open();
    bool isOpen() const { return open_; }
    bool isTried() const { return tried_; }

    void playMusic(const std::string& path, bool loop);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    // gain 0..1, pan -1 (left) .. 1 (right).
    void playEffect(const std::string& path, bool loop, float pitch, float pan, float gain);
    void stopAllEffects();

private:
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    bool headless_ = false;
    bool tried_ = false;
    bool open_ = false;
    // What playMusic asked for before the device was tried.
    std::string waitingMusic_;
    bool waitingLoop_ = false;
    bool waitingPaused_ = false;
    std::unique_ptr<AudioLimiter> limiter_;
    int initFlags_ = 0;
    // Files that failed to load are kept as nullptr so they are not retried.
    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

} // namespace backend
