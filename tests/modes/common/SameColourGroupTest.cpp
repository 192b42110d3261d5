/*
 * Groups of touching equal cells are walked from a start cell, and the depth grid, the deepest
 * value and the size are checked together. The depths depend on the order in which neighbours are
 * tried, so a walk that finds the right cells in another order fails. Two simpler questions
 * follow: whether a board holds a group of two or more, and whether a cell has a side neighbour of
 * a given colour.
 */
#include "modes/common/SameColourGroup.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using Rows = std::vector<std::string>;

// Depths as text, top row first: '.' outside the group, 0-9 then a-z.
Rows depthRows(const Grid<int>& depth) {
    Rows rows;
    // Row 0 is the bottom, so counting down puts the top row first, like the board tables.
    for (int r = depth.rows() - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < depth.columns(); ++c) {
            int d = depth.at(c, r);
            // One character a cell keeps the columns aligned: depth 9 gives '9', 10 gives 'a' and
            // 35 gives 'z'. Deeper values have no letter.
            line += d == kNoDepth ? '.'
                    : d < 10      ? static_cast<char>('0' + d)
                                  : static_cast<char>('a' + d - 10);
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(SameColourGroup, TheWalkTagsDepthsRightLeftUpDownDepthFirst) {
    struct Case {
        const char* name;
        Rows board;
        BoardPoint start;
        Rows depths;
        int deepest;
        int size;
    };
    // The deepest value is size less one only when the walk never branches. In "1012" the start
    // has two cells to its right, at depths 1 and 2, and one to its left, again at depth 1: four
    // cells, deepest 2.
    const Case cases[] = {
        // Right, then up from there, then left: the cell above the start is
        // reached last, at depth 3, though it touches the start.
        {"2 x 2 from the lower left", {"11", "11"}, {0, 0}, {"32", "01"}, 3, 4},
        {"2 x 2 from the upper right", {"11", "11"}, {1, 1}, {"10", "23"}, 3, 4},
        {"a ring, the long way round", {"111", "1.1", "111"}, {0, 0}, {"654", "7.3", "012"}, 7, 8},
        {"a line from inside: right first", {"1111"}, {1, 0}, {"1012"}, 2, 4},
        {"an L", {"2..", "2..", "222"}, {2, 0}, {"4..", "3..", "210"}, 4, 5},
        {"other colours and diagonals stay out",
         {"12", "11", "21"},
         {0, 1},
         {"1.", "01", ".2"},
         2,
         4},
        {"a lone cell", {"12", "21"}, {0, 0}, {"..", "0."}, 0, 1},
        {"empty cells split", {"1.1"}, {0, 0}, {"0.."}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourGroup group = findColourGroup(colourGrid(c.board), c.start);
        EXPECT_EQ(depthRows(group.depth), c.depths);
        EXPECT_EQ(group.deepest, c.deepest);
        EXPECT_EQ(group.size, c.size);
    }
}

TEST(SameColourGroup, ABoardOfOneColourIsOneGroupWalkedAsASnake) {
    // Depths here reach 99, past what depthRows can write, so single cells are read instead.
    ColourGrid board(10, 10, 3);
    ColourGroup group = findColourGroup(board, {0, 0});
    EXPECT_EQ(group.size, 100);
    EXPECT_EQ(group.deepest, 99);
    // Along the bottom row, up the right edge, back along row 1 ...
    EXPECT_EQ(group.depth.at(9, 0), 9);
    // At the right edge left is tried before up, so the walk turns back along row 1 and reaches
    // column 0 at depth 19 before it climbs again.
    EXPECT_EQ(group.depth.at(9, 1), 10);
    EXPECT_EQ(group.depth.at(0, 1), 19);
    EXPECT_EQ(group.depth.at(0, 9), 99);
}

TEST(SameColourGroup, NeighboursOfAColourAndMovesLeft) {
    struct Case {
        const char* name;
        Rows board;
        bool anyGroup;
    };
    const Case cases[] = {
        {"a pair side by side", {"..", "11"}, true},
        {"a pair one above the other", {"2.", "2."}, true},
        {"diagonal only", {"1.", ".1"}, false},
        {"a chequer", {"121", "212"}, false},
        {"empty", {"..", ".."}, false},
        {"pairs across a gap do not count", {"1.1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(anyGroupLeft(colourGrid(c.board)), c.anyGroup);
    }
    // The bottom left cell is a 1 with a 3 above, a 2 to its right and another 1 diagonally
    // across. Asking for colour 1 there shows that neither the cell itself nor the diagonal
    // counts.
    ColourGrid board = colourGrid({"31", "12"});
    EXPECT_TRUE(hasNeighbourOfColour(board, {0, 0}, 3)) << "the cell above";
    EXPECT_TRUE(hasNeighbourOfColour(board, {0, 0}, 2)) << "the cell right";
    EXPECT_FALSE(hasNeighbourOfColour(board, {0, 0}, 1)) << "its own colour, diagonal";
    EXPECT_FALSE(hasNeighbourOfColour(board, {1, 1}, 1)) << "none of its own colour beside it";
}

} // namespace
