// The falling piece of the jewel well as plain data: three jewels stacked in
// one column, bottom to top, on the cells below, at and above its middle
// jewel. The well is a ColourGrid (8 x 12, row 0 at the bottom, kEmpty where
// no jewel lies); the piece itself is not in it until it lands.
#pragma once

#include "modes/common/Grid.h"

#include <array>

// Colours of a piece: [0] bottom, [1] middle, [2] top.
using PieceColours = std::array<int, 3>;

// The cells a piece covers with its middle at `middle`, bottom to top.
inline std::array<BoardPoint, 3> pieceCells(BoardPoint middle) {
    return {{{middle.column, middle.row - 1}, middle, {middle.column, middle.row + 1}}};
}

// Whether the piece may stand with its middle at `middle`: its bottom jewel
// in the well (row 1 or above) and each of its three cells inside the well
// and empty. So a piece whose top jewel is still above the well (a piece
// that has just entered) cannot be shifted sideways.
inline bool pieceFits(const ColourGrid& well, BoardPoint middle) {
    if (middle.row < 1) {
        return false;
    }
    for (BoardPoint cell : pieceCells(middle)) {
        if (!well.contains(cell) || well(cell) != kEmpty) {
            return false;
        }
    }
    return true;
}

// Writes a landed piece into the well, each colour on its cell; a cell
// outside the well (a top jewel above it) is left out rather than written
// past the well's end.
inline void writePiece(ColourGrid& well, BoardPoint middle, const PieceColours& colours) {
    std::array<BoardPoint, 3> cells = pieceCells(middle);
    for (int i = 0; i < 3; ++i) {
        if (well.contains(cells[i])) {
            well(cells[i]) = colours[i];
        }
    }
}

// One cycle: every colour moves one cell down and the bottom one goes to the
// top, (A, B, C) bottom to top giving (B, C, A). Three cycles restore it.
inline PieceColours cycleColours(const PieceColours& colours) {
    return {colours[1], colours[2], colours[0]};
}

// Three different colours out of `count`, bottom first: each is `draw(count)`,
// drawn again for as long as it equals one drawn before it (so `count` must
// be at least 3). Every redraw is one more draw of the generator.
template <class Draw> PieceColours drawPieceColours(Draw draw, int count = 6) {
    PieceColours colours{};
    for (int i = 0; i < 3; ++i) {
        bool repeated = true;
        while (repeated) {
            colours[i] = draw(count);
            repeated = false;
            for (int j = 0; j < i; ++j) {
                repeated = repeated || colours[j] == colours[i];
            }
        }
    }
    return colours;
}
