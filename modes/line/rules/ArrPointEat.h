// The run of balls the last run search found: arrPoint[0..numPoint], board
// cells (column, row), in the order the search collected them, so a run of
// n balls has numPoint = n - 1. On the 8 x 8 board a run holds at most 8
// balls; ten places always suffice.
#pragma once

#include "modes/common/Grid.h"

struct ArrPointEat {
    int numPoint = 0;
    BoardPoint arrPoint[10] = {};
};
