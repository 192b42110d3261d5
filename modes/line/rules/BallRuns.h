// Runs of balls: `length` or more balls of one colour in a straight line of
// a row, a column, a diagonal or an anti-diagonal. The board holds the
// colour of each ball that counts and kEmpty elsewhere.
//
// The search looks at the cells row by row from the bottom, each row from
// the left, and at each cell collects, in this order, the run going right,
// up, up-right and up-left from it; the first collection of `length` or more
// balls is the run, start cell first. Only that run is found: a ball shared
// by two runs goes with the first, and the other run is looked for again
// only once the first is gone (without the shared ball it may be too short).
// Since every run is collected from its lowest (for a row, its leftmost)
// ball, the run found is always whole.
#pragma once

#include "modes/common/Grid.h"

#include <vector>

// Right, up, up-right, up-left: the order in which runs from one cell count.
inline constexpr BoardPoint kRunDirections[4] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// How many balls of one colour lie from `start` on in direction `step`,
// start included; 0 when `start` holds no ball.
inline int runLength(const ColourGrid& balls, BoardPoint start, BoardPoint step) {
    int colour = balls(start);
    if (colour == kEmpty) {
        return 0;
    }
    int length = 0;
    for (BoardPoint p = start; balls.contains(p) && balls(p) == colour; p = p + step) {
        ++length;
    }
    return length;
}

// The first run of `length` or more balls in search order, start first;
// empty when the board has none.
inline std::vector<BoardPoint> findFirstRun(const ColourGrid& balls, int length) {
    for (int row = 0; row < balls.rows(); ++row) {
        for (int column = 0; column < balls.columns(); ++column) {
            BoardPoint start{column, row};
            for (BoardPoint step : kRunDirections) {
                int found = runLength(balls, start, step);
                if (found < length) {
                    continue;
                }
                std::vector<BoardPoint> run;
                for (int i = 0; i < found; ++i) {
                    run.push_back({column + i * step.column, row + i * step.row});
                }
                return run;
            }
        }
    }
    return {};
}
