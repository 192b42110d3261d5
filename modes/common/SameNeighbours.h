// The match of the colour and jewel modes: an occupied cell with at least k
// orthogonal neighbours of its own colour is a centre, and it and every
// same-coloured orthogonal neighbour are marked. So lines of three or more,
// corners of three and 2 x 2 blocks are marked whole, and cells that touch
// only diagonally never match. Centres are counted, not marked cells: a
// line of three has one centre, a line of four two, a 2 x 2 block four.
#pragma once

#include "modes/common/Grid.h"

struct NeighbourMatch {
    Grid<bool> marked;
    int centres = 0;
};

inline constexpr BoardPoint kOrthogonal[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// `mayCentre`(p): whether the cell at p is tested at all; `counts`(p):
// whether a same-coloured neighbour at p counts toward a centre. A centre
// marks its same-coloured neighbours whether they count or not.
template <class MayCentre, class Counts>
NeighbourMatch matchSameNeighbours(const ColourGrid& grid, int k, MayCentre mayCentre,
                                   Counts counts) {
    NeighbourMatch match{Grid<bool>(grid.columns(), grid.rows(), false), 0};
    for (int c = 0; c < grid.columns(); ++c) {
        for (int r = 0; r < grid.rows(); ++r) {
            BoardPoint p{c, r};
            int colour = grid(p);
            if (colour == kEmpty || !mayCentre(p)) {
                continue;
            }
            int same = 0;
            for (BoardPoint step : kOrthogonal) {
                BoardPoint n = p + step;
                same += grid.contains(n) && grid(n) == colour && counts(n) ? 1 : 0;
            }
            if (same < k) {
                continue;
            }
            match.centres += 1;
            match.marked(p) = true;
            for (BoardPoint step : kOrthogonal) {
                BoardPoint n = p + step;
                if (grid.contains(n) && grid(n) == colour) {
                    match.marked(n) = true;
                }
            }
        }
    }
    return match;
}

inline NeighbourMatch matchSameNeighbours(const ColourGrid& grid, int k) {
    auto any = [](BoardPoint) { return true; };
    return matchSameNeighbours(grid, k, any, any);
}
