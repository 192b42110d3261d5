// tessellon_sound ROOT: writes the game's sounds and music under ROOT/raw/.
#include "tools/sound/SoundGenerator.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessellon_sound ASSET_ROOT\n");
        return 2;
    }
    try {
        sound::SoundGenerator::writeAll(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tessellon_sound: %s\n", e.what());
        return 1;
    }
    return 0;
}
