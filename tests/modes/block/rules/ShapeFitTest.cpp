#include "modes/block/rules/ShapeFit.h"

#include "support/GridText.h"

#include <gtest/gtest.h>

namespace {

// '#' marks an occupied place; rows top first.
Grid<bool> occupiedFrom(const std::vector<std::string>& rows) {
    ColourGrid colours = testsupport::colourGrid(rows);
    Grid<bool> occupied(colours.columns(), colours.rows(), false);
    for (int c = 0; c < colours.columns(); ++c) {
        for (int r = 0; r < colours.rows(); ++r) {
            occupied.at(c, r) = colours.at(c, r) != kEmpty;
        }
    }
    return occupied;
}

// An L: the anchor, the cell above it and the cell right of the anchor.
constexpr ShapeMask kEll = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}};
// Three in a row left of and on the anchor; its middle column is x = 1.
constexpr ShapeMask kBarLeft = {
    {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};

TEST(ShapeFit, APieceFitsOnlyOnFreePlacesOfTheBoard) {
    Grid<bool> board = occupiedFrom({"1...", "....", "...1"});
    struct Case {
        BoardPoint anchor;
        bool fits;
    };
    const Case cases[] = {
        {{0, 0}, true},   {{1, 1}, true}, {{2, 0}, false}, // (3, 0) is held
        {{3, 1}, false},                                   // off the right edge
        {{0, 2}, false},                                   // off the top
        {{-1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor.column) + ", " + std::to_string(c.anchor.row));
        EXPECT_EQ(shapeFits(board, kEll, c.anchor), c.fits);
    }
    // A shape whose cells all lie left of its anchor fits with the anchor
    // off the board.
    Grid<bool> column = occupiedFrom({"..", ".."});
    EXPECT_FALSE(shapeFitsAnywhere(column, kBarLeft));
    Grid<bool> row = occupiedFrom({"...", "1.."});
    EXPECT_TRUE(shapeFits(row, kBarLeft, {2, 1}));
    EXPECT_TRUE(shapeFitsAnywhere(row, kBarLeft));
    EXPECT_FALSE(shapeFitsAnywhere(occupiedFrom({"11", "1."}), kEll));
}

TEST(ShapeFit, FullLinesAndTheLinesAPieceWouldComplete) {
    Grid<bool> board = occupiedFrom({"1..1", "1111", "1.11"});
    CompletedLines full = fullLines(board);
    EXPECT_EQ(full.columns, (std::vector<int>{0, 3}));
    EXPECT_EQ(full.rows, std::vector<int>{1});

    // The L on (1, 0) covers (1, 0), (2, 0) and (1, 1): rows 0 and 1 and
    // column 1 are then complete; column 2 still lacks (2, 2). Lines within
    // the piece's reach that are full already count too.
    Grid<bool> gap = occupiedFrom({"11.1", "1.11", "1..1"});
    CompletedLines completed = linesCompletedBy(gap, kEll, {1, 0});
    EXPECT_EQ(completed.rows, (std::vector<int>{0, 1}));
    EXPECT_EQ(completed.columns, (std::vector<int>{0, 1, 3}));
}

} // namespace
