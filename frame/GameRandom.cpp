#include "frame/GameRandom.h"

#include <cstdlib>

int GameRandom::draw(int n) {
    return static_cast<int>(lrand48() % n);
}

void GameRandom::seed(uint32_t seed) {
    srand48(static_cast<long>(seed));
}
