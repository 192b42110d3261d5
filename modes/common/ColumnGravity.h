// Cells falling in their columns, one move at a time: in the leftmost column
// that has a hole below a cell, the lowest hole takes the first cell above
// it, however many empty places lie between them. Repeating the step until
// there is none packs every column down, leftmost column first and, in a
// column, lowest cells first; the scenes that show the falls one a frame
// call it once a frame.
#pragma once

#include "modes/common/Grid.h"

#include <optional>
#include <vector>

struct CellMove {
    BoardPoint from;
    BoardPoint to;
    constexpr bool operator==(const CellMove&) const = default;
};

// The next fall, or none when every column is packed down.
inline std::optional<CellMove> nextFall(const ColourGrid& grid) {
    for (int c = 0; c < grid.columns(); ++c) {
        int hole = 0;
        while (hole < grid.rows() && grid.at(c, hole) != kEmpty) {
            ++hole;
        }
        for (int r = hole + 1; r < grid.rows(); ++r) {
            if (grid.at(c, r) != kEmpty) {
                return CellMove{{c, r}, {c, hole}};
            }
        }
    }
    return std::nullopt;
}

// The cell at `move.from` goes to `move.to`, leaving its place empty.
inline void applyMove(ColourGrid& grid, CellMove move) {
    grid(move.to) = grid(move.from);
    grid(move.from) = kEmpty;
}

// Every fall in turn until the columns are packed; `grid` ends packed.
inline std::vector<CellMove> settleColumns(ColourGrid& grid) {
    std::vector<CellMove> moves;
    while (std::optional<CellMove> move = nextFall(grid)) {
        applyMove(grid, *move);
        moves.push_back(*move);
    }
    return moves;
}
