// Which colours a new border cell may not take: those shown by its
// orthogonal neighbours on the grid. A border cell has at most three
// neighbours, so with four colours one is always left.
#pragma once

#include "modes/common/Grid.h"
#include "modes/common/SameNeighbours.h"

namespace colourfield {

// Bit c is set when a neighbour of `p` holds colour c (colours 0..31).
inline unsigned neighbourColours(const ColourGrid& grid, BoardPoint p) {
    unsigned seen = 0;
    for (BoardPoint step : kOrthogonal) {
        BoardPoint n = p + step;
        if (grid.contains(n) && grid(n) != kEmpty) {
            seen |= 1u << grid(n);
        }
    }
    return seen;
}

} // namespace colourfield
