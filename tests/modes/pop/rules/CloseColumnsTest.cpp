/*
 * Closes the gaps between occupied columns on small text boards and checks both results, the
 * returned moves and the changed board. Rows of text become a colour grid, which the call alters
 * in place and which is then read back as rows.
 */
#include "modes/pop/rules/CloseColumns.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;
using Rows = std::vector<std::string>;

TEST(CloseColumns, EachHalfPacksTowardTheMiddleInItsOwnOrder) {
    struct Case {
        const char* name;
        Rows board;
        std::vector<ColumnMove> moves;
        Rows closed;
    };
    // Moves are {from, to}, listed from the middle outwards, left half first. In "1.2.3....."
    // column 4 stays and gets no move, 2 goes to 3, and only then can 0 take the vacated 2.
    const Case cases[] = {
        {"left half: gaps close against column 4",
         {"1.2.3....."},
         {{2, 3}, {0, 2}},
         {"..123....."}},
        {"right half: gaps close against column 5",
         {".....4.5.6"},
         {{7, 6}, {9, 7}},
         {".....456.."}},
        {"a cleared left half stays empty", {"......1.2."}, {{6, 5}, {8, 6}}, {".....12..."}},
        {"nothing crosses the middle",
         {"1.........", ".........2"},
         {{0, 4}, {9, 5}},
         {"....1.....", ".....2...."}},
        {"a whole column moves, row for row",
         {".1........", "21..3....."},
         {{1, 3}, {0, 2}},
         {"...1......", "..213....."}},
        {"both halves",
         {"12.......3", "12......43"},
         {{1, 4}, {0, 3}, {8, 5}, {9, 6}},
         {"...12.3...", "...1243..."}},
        {"no empty column, no move", {"1234512345"}, {}, {"1234512345"}},
        {"an empty board", {".........."}, {}, {".........."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourGrid board = colourGrid(c.board);
        EXPECT_EQ(closeColumnsToMiddle(board), c.moves);
        EXPECT_EQ(rowsOf(board), c.closed);
    }
}

TEST(CloseColumns, AColumnIsOccupiedWhileAnyOfItsCellsIs) {
    // One filled cell in three rows is enough for column 0.
    ColourGrid board = colourGrid({"1.", "..", ".."});
    EXPECT_TRUE(isColumnOccupied(board, 0));
    EXPECT_FALSE(isColumnOccupied(board, 1));
}

} // namespace
