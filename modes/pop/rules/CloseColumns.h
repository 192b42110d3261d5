// Empty columns closing toward the middle of a board: the left half packs
// against its rightmost column and the right half against its leftmost,
// each keeping the order of its columns, and no column crosses the middle
// line. The left half's empty columns are filled from the inside out
// (columns mid - 1 down to 1, each from its nearest occupied column to the
// left), then the right half's (columns mid up to the last, each from its
// nearest occupied column to the right); a column moves whole, row for row.
#pragma once

#include "modes/common/Grid.h"

#include <vector>

struct ColumnMove {
    int from = 0;
    int to = 0;
    constexpr bool operator==(const ColumnMove&) const = default;
};

inline bool isColumnOccupied(const ColourGrid& grid, int column) {
    for (int r = 0; r < grid.rows(); ++r) {
        if (grid.at(column, r) != kEmpty) {
            return true;
        }
    }
    return false;
}

// Every occupied cell of column `from` goes to the same row of `to`.
inline void applyColumnMove(ColourGrid& grid, ColumnMove move) {
    for (int r = 0; r < grid.rows(); ++r) {
        if (grid.at(move.from, r) != kEmpty) {
            grid.at(move.to, r) = grid.at(move.from, r);
            grid.at(move.from, r) = kEmpty;
        }
    }
}

// The column moves in the order they are made; `grid` ends closed.
inline std::vector<ColumnMove> closeColumnsToMiddle(ColourGrid& grid) {
    std::vector<ColumnMove> moves;
    auto fill = [&](int to, int step, int end) {
        if (isColumnOccupied(grid, to)) {
            return;
        }
        for (int from = to + step; from != end; from += step) {
            if (isColumnOccupied(grid, from)) {
                moves.push_back({from, to});
                applyColumnMove(grid, moves.back());
                return;
            }
        }
    };
    const int middle = grid.columns() / 2;
    for (int to = middle - 1; to >= 1; --to) {
        fill(to, -1, -1);
    }
    for (int to = middle; to < grid.columns(); ++to) {
        fill(to, 1, grid.columns());
    }
    return moves;
}
