// The engine's own random numbers (particle spread, lifetimes, colours). A
// small PCG32 generator: the same seed gives the same sequence on every
// machine, and it never touches the C library's lrand48, so an effect on
// screen cannot shift the game's own draws. Tests reset the shared generator
// to its start state to get a known sequence.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;

    explicit Random(uint64_t seed = DEFAULT_SEED) { reset(seed); }

    // The generator every engine effect draws from.
    static Random& shared();

    void reset(uint64_t seed = DEFAULT_SEED);

    uint32_t next();
    // Uniform in [0, 1).
    float nextFloat();
    // Uniform in [-1, 1): a symmetric spread around a base value.
    float nextSigned() { return nextFloat() * 2.0f - 1.0f; }

private:
    uint64_t state_ = 0;
};

} // namespace engine
