#include "engine/base/Random.h"

namespace engine {

namespace {
// PCG32's stream constant; any odd number gives a full-period stream.
constexpr uint64_t kIncrement = 1442695040888963407ULL;
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
} // namespace

Random& Random::shared() {
    static Random instance;
    return instance;
}

void Random::reset(uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::nextFloat() {
    // The top 24 bits fill a float's mantissa exactly, so 1.0 is never reached.
    return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
}

} // namespace engine
