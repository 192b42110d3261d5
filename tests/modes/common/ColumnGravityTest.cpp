/*
 * Cells drop within their columns, first asked for singly through nextFall and then run to the end
 * by settleColumns, which changes the board and returns the moves it made. The move list is
 * compared in order, because different orders can settle to the same board. A settled board must
 * offer no further fall.
 */
#include "modes/common/ColumnGravity.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;
using Rows = std::vector<std::string>;

TEST(ColumnGravity, EachFallTakesTheLowestHoleOfTheLeftmostColumnThatHasOne) {
    struct Case {
        const char* name;
        Rows board;
        std::vector<CellMove> moves;
        Rows settled;
    };
    const Case cases[] = {
        {"one cell down two rows in one move",
         {"1", ".", "."},
         {{{0, 2}, {0, 0}}},
         {".", ".", "1"}},
        {"lowest cells first, each into the lowest hole",
         {"1", ".", "2", "."},
         {{{0, 1}, {0, 0}}, {{0, 3}, {0, 1}}},
         {".", ".", "1", "2"}},
        {"leftmost column first", {"34", ".."}, {{{0, 1}, {0, 0}}, {{1, 1}, {1, 0}}}, {"..", "34"}},
        {"packed columns move nothing", {"..", "1.", "12"}, {}, {"..", "1.", "12"}},
        {"an empty column moves nothing",
         {".1", "..", ".."},
         {{{1, 2}, {1, 0}}},
         {"..", "..", ".1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColourGrid board = colourGrid(c.board);
        // Asking must leave the board as it was: settleColumns below still has to report this
        // first move in its own list.
        std::optional<CellMove> first = nextFall(board);
        ASSERT_EQ(first.has_value(), !c.moves.empty());
        EXPECT_EQ(settleColumns(board), c.moves);
        EXPECT_EQ(rowsOf(board), c.settled);
        EXPECT_FALSE(nextFall(board).has_value());
    }
}

TEST(ColumnGravity, AColumnOfNCellsAboveHolesSettlesInAtMostNMoves) {
    // The balls stand in rows 3, 4, 6, 8 and 9 and land in rows 0 to 4. Each goes straight to its
    // final row, 3 to 0 and then 4 to 1, so five balls take five moves whatever the gaps.
    ColourGrid board = colourGrid({"5", "4", ".", "3", ".", "2", "1", ".", ".", "."});
    EXPECT_EQ(settleColumns(board).size(), 5u);
    EXPECT_EQ(rowsOf(board), (Rows{".", ".", ".", ".", ".", "5", "4", "3", "2", "1"}));
}

} // namespace
