// The places of the colour grid: 8 x 8 cells [x][y], x the column from the
// left and y the row from the bottom. The inner 6 x 6 (x, y in 1..6) is the
// field; the ring around it is the border, whose four corners never hold a
// colour. The border cells are drawn at half size. The two tables give the
// order in which a new game deals the field's edge and the border, as four
// sides of six entries each.
#pragma once

#include "modes/common/Grid.h"

namespace colourfield {

inline constexpr int kSize = 8;
inline constexpr int kFieldFirst = 1;
inline constexpr int kFieldLast = 6;

// The field's edge cells, walked as the ring just inside the border: down
// the left side, along the bottom, up the right side, back along the top.
// Each side is listed whole, so the four field corners appear twice.
inline constexpr BoardPoint pointIn[24] = {
    {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, // left
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, // bottom
    {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, // right
    {6, 6}, {5, 6}, {4, 6}, {3, 6}, {2, 6}, {1, 6}, // top
};

// The 24 border cells, side by side.
inline constexpr BoardPoint pointOut[24] = {
    {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, // left
    {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, // bottom
    {7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, // right
    {6, 7}, {5, 7}, {4, 7}, {3, 7}, {2, 7}, {1, 7}, // top
};

constexpr bool isField(BoardPoint p) {
    return p.column >= kFieldFirst && p.column <= kFieldLast && p.row >= kFieldFirst &&
           p.row <= kFieldLast;
}

constexpr bool isOnEdgeLine(int v) {
    return v == 0 || v == kSize - 1;
}

constexpr bool isCorner(BoardPoint p) {
    return isOnEdgeLine(p.column) && isOnEdgeLine(p.row);
}

// Shown at full size: the field, and the corners (which never show).
constexpr bool isFullSize(BoardPoint p) {
    return !(isOnEdgeLine(p.column) || isOnEdgeLine(p.row)) || isCorner(p);
}

// The first entry of `table` whose cell is empty, or -1.
inline int firstEmpty(const ColourGrid& grid, const BoardPoint (&table)[24]) {
    for (int i = 0; i < 24; ++i) {
        if (grid(table[i]) == kEmpty) {
            return i;
        }
    }
    return -1;
}

// Whether every cell of columns 1..6, rows 0..6 holds a colour: the bottom
// border cells of those columns are always full when this is asked, so it is
// the field being full.
inline bool isFieldFull(const ColourGrid& grid) {
    for (int x = kFieldFirst; x <= kFieldLast; ++x) {
        for (int y = 0; y <= kFieldLast; ++y) {
            if (grid.at(x, y) == kEmpty) {
                return false;
            }
        }
    }
    return true;
}

} // namespace colourfield
