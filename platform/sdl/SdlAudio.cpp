#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/AudioDrivers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace backend {

namespace {
constexpr int kEffectChannels = 32;
// The dummy driver of a headless run sleeps one buffer at a time and closing
// waits out the sleep: a short buffer keeps start-up and exit quick.
constexpr int kWindowBufferSamples = 1024;
constexpr int kHeadlessBufferSamples = 256;
constexpr int kRate = 44100;
constexpr int kChannels = 2;

void limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<AudioLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                                 static_cast<size_t>(bytes) / sizeof(float));
}
} // namespace

SdlAudio::SdlAudio(bool headless) : headless_(headless) {}

bool SdlAudio::open() {
    if (tried_) {
        return open_;
    }
    tried_ = true;
    if (!headless_) {
        AudioDrivers::choose();
    }
    initFlags_ = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Mix_OpenAudio starts SDL's audio subsystem itself; failing here (no
    // device) just leaves the game silent.
    // Float, whatever the device takes: SDL converts after the limiter.
    open_ = Mix_OpenAudio(kRate, AUDIO_F32SYS, kChannels,
                          headless_ ? kHeadlessBufferSamples : kWindowBufferSamples) == 0;
    if (open_) {
        Mix_AllocateChannels(kEffectChannels);
        // The device may have asked for another rate or channel count.
        int rate = 0;
        int channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_F32SYS) {
            limiter_ = std::make_unique<AudioLimiter>(rate, channels);
            Mix_SetPostMix(limitMix, limiter_.get());
        }
    }
    if (!waitingMusic_.empty()) {
        playMusic(waitingMusic_, waitingLoop_);
        if (waitingPaused_) {
            pauseMusic();
        }
        waitingMusic_.clear();
    }
    return open_;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [path, chunk] : chunks_) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    for (auto& [path, music] : music_) {
        if (music) {
            Mix_FreeMusic(music);
        }
    }
    chunks_.clear();
    music_.clear();
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (initFlags_) {
        Mix_Quit();
    }
}

Mix_Music* SdlAudio::music(const std::string& path) {
    auto it = music_.find(path);
    if (it != music_.end()) {
        return it->second;
    }
    Mix_Music* loaded = Mix_LoadMUS(path.c_str());
    music_.emplace(path, loaded);
    return loaded;
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    chunks_.emplace(path, loaded);
    return loaded;
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!tried_) {
        waitingMusic_ = path;
        waitingLoop_ = loop;
        waitingPaused_ = false;
        return;
    }
    if (!open_) {
        return;
    }
    if (Mix_Music* m = music(path)) {
        // Mix_PlayMusic halts whatever was playing and starts this from the top.
        Mix_PlayMusic(m, loop ? -1 : 0);
    }
}

void SdlAudio::pauseMusic() {
    waitingPaused_ = true;
    if (open_) {
        Mix_PauseMusic();
    }
}

void SdlAudio::resumeMusic() {
    waitingPaused_ = false;
    if (open_) {
        Mix_ResumeMusic();
    }
}

void SdlAudio::stopMusic() {
    waitingMusic_.clear();
    if (open_) {
        Mix_HaltMusic();
    }
}

void SdlAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // SDL_mixer cannot change pitch; any value is accepted and the effect
    // plays at its recorded pitch.
    (void)pitch;
    if (!open_) {
        return;
    }
    Mix_Chunk* c = chunk(path);
    if (!c) {
        return;
    }
    // The channel is chosen here, not by Mix_PlayChannel(-1), so its volume
    // and panning are set before the mixer thread can play a sample of it.
    int channel = -1;
    for (int i = 0; i < kEffectChannels; ++i) {
        if (!Mix_Playing(i)) {
            channel = i;
            break;
        }
    }
    if (channel < 0) {
        return;
    }
    // A NaN would pass the clamps and make the integer casts below undefined.
    gain = std::isnan(gain) ? 1.0f : std::clamp(gain, 0.0f, 1.0f);
    pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f));
    // Balance, not constant power: centre leaves both sides at full level.
    auto left = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f - pan) + 0.5f);
    auto right = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f + pan) + 0.5f);
    Mix_SetPanning(channel, left, right);
    Mix_PlayChannel(channel, c, loop ? -1 : 0);
}

void SdlAudio::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
    }
}

} // namespace backend
