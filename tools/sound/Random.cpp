#include "tools/sound/Random.h"

namespace sound {

namespace {
// xorshift never leaves the all-zero state, so a zero seed is replaced.
constexpr uint32_t kZeroSeedReplacement = 0x9e3779b9u;
} // namespace

Random::Random(uint32_t seed) : state_(seed != 0 ? seed : kZeroSeedReplacement) {}

uint32_t Random::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Random::bipolar() {
    // The top 24 bits fit a float's mantissa exactly.
    return static_cast<float>(next() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

} // namespace sound
