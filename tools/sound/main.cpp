// tessellon_sound ROOT [WEB_ROOT]: writes the game's sounds and music under
// ROOT/raw/, and the web page's copy of the music under WEB_ROOT/raw/.
#include "tools/sound/SoundGenerator.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: tessellon_sound ASSET_ROOT [WEB_ASSET_ROOT]\n");
        return 2;
    }
    try {
        sound::SoundGenerator::writeAll(argv[1], argc == 3 ? argv[2] : "");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessellon_sound: %s\n", e.what());
        return 1;
    }
    return 0;
}
