/*
 * A small text board pins down how cells are addressed, where the bounds lie and that copies are
 * independent.
 */
#include "modes/common/Grid.h"

#include "support/GridText.h"

#include <gtest/gtest.h>

namespace {

TEST(Grid, IsIndexedColumnThenRowWithRowZeroAtTheBottom) {
    ColourGrid grid = testsupport::colourGrid({"12.", "345"});
    EXPECT_EQ(grid.columns(), 3);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid[0][0], 3);
    // The first index is the column: this is the 1 in the upper text row, while swapped indices
    // would read the 4.
    EXPECT_EQ(grid[0][1], 1);
    EXPECT_EQ(grid[2][1], kEmpty);
    EXPECT_EQ(grid(BoardPoint{2, 0}), 5);
    EXPECT_TRUE(grid.contains({2, 1}));
    EXPECT_FALSE(grid.contains({3, 0}));
    EXPECT_FALSE(grid.contains({0, -1}));

    // A copy is a separate board: what undo keeps.
    ColourGrid kept = grid;
    grid[1][1] = 9;
    EXPECT_EQ(kept[1][1], 2);
    EXPECT_NE(kept, grid);
    EXPECT_EQ(testsupport::rowsOf(grid), (std::vector<std::string>{"19.", "345"}));
}

} // namespace
