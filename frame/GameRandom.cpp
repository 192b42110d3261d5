/*
 * Counts each draw before taking it from lrand48's process-wide state; seeding leaves the count
 * running.
 */
#include "frame/GameRandom.h"

#include <cstdlib>

namespace {
long draws = 0;
} // namespace

int GameRandom::draw(int n) {
    ++draws;
    return static_cast<int>(lrand48() % n);
}

long GameRandom::drawCount() {
    return draws;
}

void GameRandom::seed(uint32_t seed) {
    srand48(static_cast<long>(seed));
}
