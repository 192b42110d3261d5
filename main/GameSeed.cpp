/*
 * Settles a run's seed in two steps: choose picks it from the options and apply hands it to
 * GameRandom, with an empty optional meaning that the generator is left alone.
 */
#include "main/GameSeed.h"

#include "engine/core/Log.h"
#include "frame/GameRandom.h"
#include "main/Options.h"
#include "main/SeedNumber.h"

#include <chrono>
#include <sys/random.h>

namespace tessellon {

std::optional<uint32_t> GameSeed::choose(const Options& options) {
    if (options.seed) {
        return options.seed;
    }
    if (options.headless) {
        return std::nullopt;
    }
    return fromSystem();
}

uint32_t GameSeed::fromSystem() {
    uint32_t seed = 0;
    // Only a full four bytes count; a failure, returned as -1, falls through to the clock.
    if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) {
        return seed;
    }
    // A kernel without getrandom: the clock still differs from start to start.
    return static_cast<uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void GameSeed::apply(std::optional<uint32_t> seed) {
    if (!seed) {
        return;
    }
    GameRandom::seed(*seed);
    engine::log(engine::LogPriority::Info, "main", "seed " + seedText(seed));
}

} // namespace tessellon
