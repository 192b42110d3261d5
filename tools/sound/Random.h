// The synthesiser's own noise source: a 32-bit xorshift with a fixed seed per
// voice, so every build writes the same samples and nothing here touches the
// C library's generator that the game draws from.
#pragma once

#include <cstdint>

namespace sound {

class Random {
public:
    explicit Random(uint32_t seed);

    uint32_t next();
    // Uniform in [-1, 1).
    float bipolar();

private:
    uint32_t state_;
};

} // namespace sound
