// Which of SDL's audio drivers a windowed run tries. SDL tries a sound
// server first and falls back to ALSA, whose library prints eight lines of
// "ALSA lib ..." errors when the machine has no sound card at all. Without
// a card ALSA has nothing to open, so the game tries only the sound
// servers and, failing them, plays silently with one line in the log. An
// SDL_AUDIODRIVER in the environment still chooses.
#pragma once

#include <string>

namespace backend {

class AudioDrivers {
public:
    AudioDrivers() = delete;

    static constexpr const char* kCardList = "/proc/asound/cards";
    static constexpr const char* kServersOnly = "pipewire,pulseaudio";

    // The contents of the kernel's card list ("" when it cannot be read):
    // whether it names at least one card.
    static bool listsACard(const std::string& cards);
    // Sets SDL's driver hint when the machine has no card (read from
    // kCardList); else leaves SDL's own order.
    static void choose();
};

} // namespace backend
