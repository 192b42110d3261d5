/*
 * Tests a 5 x 5 mask against a grid by shifting each mask cell by its distance from the middle.
 * shapeFits is the basic test, and shapeFitsAnywhere repeats it over the anchors from which a mask
 * cell can reach the board. linesCompletedBy looks ahead to a drop and takes it as given that the
 * shape fits there, while fullLines reads a board where the blocks already lie. The grids passed
 * in are not changed.
 */
#include "modes/block/rules/ShapeFit.h"

namespace {

constexpr int kReach = 2; // the mask's cells lie -2..+2 from the anchor

// Turns a board place back into a mask cell: with the anchor on (4, 4), place (5, 3) is mask cell
// (3, 1). The range tests come before the lookup, so a place beyond the mask gives false.
bool covers(const ShapeMask& shape, BoardPoint anchor, BoardPoint place) {
    int x = place.column - anchor.column + kReach;
    int y = place.row - anchor.row + kReach;
    return x >= 0 && x <= 4 && y >= 0 && y <= 4 && shape[x][y];
}

// Every place of the line (a column when `isColumn`) is held or covered.
bool lineCompleted(const Grid<bool>& occupied, const ShapeMask& shape, BoardPoint anchor,
                   bool isColumn, int line) {
    int length = isColumn ? occupied.rows() : occupied.columns();
    for (int j = 0; j < length; ++j) {
        BoardPoint place = isColumn ? BoardPoint{line, j} : BoardPoint{j, line};
        if (!occupied(place) && !covers(shape, anchor, place)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool shapeFits(const Grid<bool>& occupied, const ShapeMask& shape, BoardPoint anchor) {
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (!shape[x][y]) {
                continue;
            }
            BoardPoint place{anchor.column + x - kReach, anchor.row + y - kReach};
            // The bounds test comes first, so a place off the board is not looked up.
            if (!occupied.contains(place) || occupied(place)) {
                return false;
            }
        }
    }
    return true;
}

bool shapeFitsAnywhere(const Grid<bool>& occupied, const ShapeMask& shape) {
    // On 10 columns the anchor runs from -2 to 11: at -2 the mask's last column lies on board
    // column 0, at 11 its first lies on column 9.
    for (int c = -kReach; c < occupied.columns() + kReach; ++c) {
        for (int r = -kReach; r < occupied.rows() + kReach; ++r) {
            if (shapeFits(occupied, shape, {c, r})) {
                return true;
            }
        }
    }
    return false;
}

CompletedLines linesCompletedBy(const Grid<bool>& occupied, const ShapeMask& shape,
                                BoardPoint anchor) {
    CompletedLines lines;
    // The mask reaches two places either way, so at most five columns and five rows can be
    // completed. Going upwards keeps both lists ascending.
    for (int i = -kReach; i <= kReach; ++i) {
        int c = anchor.column + i;
        if (c >= 0 && c < occupied.columns() && lineCompleted(occupied, shape, anchor, true, c)) {
            lines.columns.push_back(c);
        }
        int r = anchor.row + i;
        if (r >= 0 && r < occupied.rows() && lineCompleted(occupied, shape, anchor, false, r)) {
            lines.rows.push_back(r);
        }
    }
    return lines;
}

CompletedLines fullLines(const Grid<bool>& filled) {
    auto full = [&](bool isColumn, int line) {
        int length = isColumn ? filled.rows() : filled.columns();
        for (int j = 0; j < length; ++j) {
            if (!(isColumn ? filled.at(line, j) : filled.at(j, line))) {
                return false;
            }
        }
        return true;
    };
    CompletedLines lines;
    for (int c = 0; c < filled.columns(); ++c) {
        if (full(true, c)) {
            lines.columns.push_back(c);
        }
    }
    for (int r = 0; r < filled.rows(); ++r) {
        if (full(false, r)) {
            lines.rows.push_back(r);
        }
    }
    return lines;
}
