/*
 * Draws from lrand48's shared sequence; zero would divide by zero.
 */
#include "frame/GameRandom.h"

#include <cstdlib>

int GameRandom::draw(int n) {
    return static_cast<int>(lrand48() % n);
}
