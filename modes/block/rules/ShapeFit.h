// Pieces on a board of occupied places. A shape is a 5 x 5 mask, [x][y] with
// x to the right and y up, whose middle (2, 2) is the anchor: the place the
// piece is dropped on. Places off the board never fit.
#pragma once

#include "modes/common/Grid.h"

#include <vector>

using ShapeMask = unsigned char[5][5];

// Whether every set cell of `shape` anchored on `anchor` lands on a free
// place of the board.
bool shapeFits(const Grid<bool>& occupied, const ShapeMask& shape, BoardPoint anchor);

// Whether the shape fits with its anchor anywhere, also on anchors off the
// board (a shape need not fill its middle cell).
bool shapeFitsAnywhere(const Grid<bool>& occupied, const ShapeMask& shape);

struct CompletedLines {
    std::vector<int> columns;
    std::vector<int> rows;
};

// The columns and rows that the shape, fitting on `anchor`, would fill: every
// free place of the line is covered by the shape. Each list ascends.
CompletedLines linesCompletedBy(const Grid<bool>& occupied, const ShapeMask& shape,
                                BoardPoint anchor);

// The full columns and rows of a board where `filled` marks the places
// holding something, each list ascending.
CompletedLines fullLines(const Grid<bool>& filled);
