// Every random choice the game makes goes through draw(): the next value of
// the C library's lrand48 reduced by the remainder; what a rule draws, and in
// which order, is part of the rule. The generator is seeded at most once, at
// start (seed()); unseeded, a fresh process replays the same draws. The
// engine's effects use a generator of their own and never shift this
// sequence.
#pragma once

#include <cstdint>

class GameRandom {
public:
    GameRandom() = delete;

    // A value in 0 .. n - 1; n must be positive.
    static int draw(int n);
    // How many draws this process has made: a replay's digest covers it, so
    // a rule that draws once more or once less shows at once.
    static long drawCount();
    // Starts the draws from `seed`'s state, as srand48(seed): the same seed
    // deals the same games.
    static void seed(uint32_t seed);
};
