/*
 * Reads the kernel's card list and, when it names no card, limits SDL to the sound servers; this
 * has to happen before SDL's audio is initialised.
 */
#include "platform/sdl/AudioDrivers.h"

#include <SDL.h>
#include <fstream>
#include <sstream>

namespace backend {

bool AudioDrivers::listsACard(const std::string& cards) {
    // With none, the file holds "--- no soundcards ---".
    return cards.find_first_not_of(" \t\n") != std::string::npos &&
           cards.find("no soundcards") == std::string::npos;
}

void AudioDrivers::choose() {
    // A file that does not open leaves the text empty, which counts as no card.
    std::ifstream in(kCardList);
    std::stringstream cards;
    cards << in.rdbuf();
    if (!listsACard(cards.str())) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, kServersOnly);
    }
}

} // namespace backend
