// The match pass of the jewel well and what it is worth: a jewel with at
// least two orthogonal neighbours of its own colour vanishes with them
// (modes/common/SameNeighbours.h), the marked jewels vanish one at a time
// from the top row down and, within a row, from the left, and the k-th jewel
// to vanish after a landing (or after the well settled again) earns 20 k.
#pragma once

#include "modes/common/Grid.h"
#include "modes/common/SameNeighbours.h"

#include <optional>

// Same-coloured neighbours a jewel needs to be a centre.
inline constexpr int kJewelMatchNeighbours = 2;

inline NeighbourMatch matchJewels(const ColourGrid& well) {
    return matchSameNeighbours(well, kJewelMatchNeighbours);
}

// The combo a pass with `centres` centres sounds: 1 to 4, or 0 for none (a
// landing that matches nothing has the back sound instead).
inline int comboOfCentres(int centres) {
    if (centres >= 6) {
        return 4;
    }
    if (centres == 5) {
        return 3;
    }
    if (centres == 4) {
        return 2;
    }
    return centres >= 1 ? 1 : 0;
}

// The next marked jewel to vanish: top row first, left to right in a row.
inline std::optional<BoardPoint> nextMarkedJewel(const Grid<bool>& marked, const ColourGrid& well) {
    for (int r = well.rows() - 1; r >= 0; --r) {
        for (int c = 0; c < well.columns(); ++c) {
            if (marked.at(c, r) && well.at(c, r) != kEmpty) {
                return BoardPoint{c, r};
            }
        }
    }
    return std::nullopt;
}

// Points for the `k`-th jewel to vanish in one pass (k from 1): 20 k, so m
// jewels are worth 10 m (m + 1) together and a line of three 120.
inline constexpr int pointsForJewel(int k) {
    return 20 * k;
}
