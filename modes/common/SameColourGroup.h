// The orthogonally connected group of one colour that holds a cell, found by
// a depth-first walk that tries the neighbours right, left, up, down, in that
// order. Each cell of the group is tagged with the depth at which the walk
// first reached it (0 for the start), which need not be its shortest
// distance from the start: the pop mode pops a group by these depths, so the
// walk and its order are part of the rule. Also: whether a cell has a
// neighbour of a colour, and whether a board has any group of two or more.
#pragma once

#include "modes/common/Grid.h"

// Right, left, up, down.
inline constexpr BoardPoint kGroupNeighbours[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// The depth of a cell outside the group.
inline constexpr int kNoDepth = -1;

struct ColourGroup {
    // Per cell, its depth in the group, or kNoDepth.
    Grid<int> depth;
    // The deepest depth reached (0 for a lone cell).
    int deepest = 0;
    int size = 0;
};

// Whether an orthogonal neighbour of `p` on the board holds `colour`.
inline bool hasNeighbourOfColour(const ColourGrid& grid, BoardPoint p, int colour) {
    for (BoardPoint step : kGroupNeighbours) {
        BoardPoint n = p + step;
        if (grid.contains(n) && grid(n) == colour) {
            return true;
        }
    }
    return false;
}

// Whether some occupied cell has a neighbour of its own colour: a move is
// left.
inline bool anyGroupLeft(const ColourGrid& grid) {
    for (int c = 0; c < grid.columns(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            int colour = grid.at(c, r);
            if (colour != kEmpty && hasNeighbourOfColour(grid, {c, r}, colour)) {
                return true;
            }
        }
    }
    return false;
}

namespace detail {

// The recursion goes no deeper than the group is large.
inline void walkColourGroup(const ColourGrid& grid, BoardPoint p, int colour, int depth,
                            ColourGroup& group) {
    if (group.depth(p) != kNoDepth) {
        return;
    }
    group.depth(p) = depth;
    group.size += 1;
    if (group.deepest < depth) {
        group.deepest = depth;
    }
    for (BoardPoint step : kGroupNeighbours) {
        BoardPoint n = p + step;
        if (grid.contains(n) && grid(n) == colour) {
            walkColourGroup(grid, n, colour, depth + 1, group);
        }
    }
}

} // namespace detail

// The group of the colour at `start`, which must be an occupied cell.
inline ColourGroup findColourGroup(const ColourGrid& grid, BoardPoint start) {
    ColourGroup group{Grid<int>(grid.columns(), grid.rows(), kNoDepth), 0, 0};
    detail::walkColourGroup(grid, start, grid(start), 0, group);
    return group;
}
