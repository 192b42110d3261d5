// Where a run's random draws start (GameRandom). A game in a window takes a
// new seed from the system's randomness at every start, so every start deals
// a new game; --seed N deals from N, the same games every time. A headless
// run (a script, a test) keeps the generator's initial state unless --seed
// is given, so its draws are the ones every earlier run made. A replay
// starts from the seed its header names. None stands for the initial state,
// which no seed number reaches.
#pragma once

#include <cstdint>
#include <optional>

namespace tessellon {

struct Options;

class GameSeed {
public:
    GameSeed() = delete;

    // The seed a run of `options` starts from (not a replay's).
    static std::optional<uint32_t> choose(const Options& options);
    // A new seed from the system's randomness.
    static uint32_t fromSystem();
    // Puts the generator at the start of `seed` and logs "seed N", the line
    // a player copies to deal the same game again; none leaves it as it is.
    static void apply(std::optional<uint32_t> seed);
};

} // namespace tessellon
