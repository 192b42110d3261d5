// The pure rules of the colour field on 8 x 8 grids written as text, top
// row first: the one-step shift with the border sliding in, the match pass,
// the colours a new border cell must avoid, the dealing tables and the full
// field.
#include "modes/colour/rules/BorderColour.h"
#include "modes/colour/rules/ColourField.h"
#include "modes/colour/rules/FieldMatch.h"
#include "modes/colour/rules/FieldShift.h"
#include "support/GridText.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;
using Rows = std::vector<std::string>;
using namespace colourfield;

// A field with one gap per line in the middle, and a full border.
const Rows kGapped = {
    ".012301.", //
    "3.10.023", //
    "20.01.10", //
    "1230.012", //
    "01203..1", //
    "2.030123", //
    "12101.30", //
    ".301203.", //
};

// Each case is a whole grid before and after one shift. Comparing all 64 cells also shows that
// lines without a gap, and the border cells ahead of the gap, stay where they were.
TEST(FieldShift, EachLineMovesBehindItsFrontmostGapAndTheBorderSlidesIn) {
    struct Case {
        const char* name;
        int direction;
        Rows before;
        Rows after;
    };
    const std::string e = "........";
    // In the two-gap case 01.23.12 moving right, the frontmost gap is x = 5. Everything behind it
    // moves one step as a block, so the other gap travels from x = 2 to x = 3 and is not closed. A
    // shift therefore closes at most one gap per line.
    const Case cases[] = {
        {"right: the row behind the gap moves, the left border slides in",
         kRight,
         {e, "0123.012", e, e, e, e, e, e},
         {e, ".0123012", e, e, e, e, e, e}},
        {"right: only cells behind the frontmost gap move",
         kRight,
         {e, "01.23.12", e, e, e, e, e, e},
         {e, ".01.2312", e, e, e, e, e, e}},
        {"left: the right border cell slides in",
         kLeft,
         {e, "1.230123", e, e, e, e, e, e},
         {e, "1230123.", e, e, e, e, e, e}},
        {"down: the top border cell slides in",
         kDown,
         {"..1.....", "..2.....", "..3.....", e, "..0.....", "..1.....", "..2.....", "..3....."},
         {e, "..1.....", "..2.....", "..3.....", "..0.....", "..1.....", "..2.....", "..3....."}},
        {"up: the bottom border cell slides in",
         kUp,
         {"..1.....", e, "..3.....", "..0.....", "..1.....", "..2.....", "..3.....", "..0....."},
         {"..1.....", "..3.....", "..0.....", "..1.....", "..2.....", "..3.....", "..0.....", e}},
        {"a full line does not move",
         kRight,
         {e, "01230123", e, e, e, e, e, e},
         {e, "01230123", e, e, e, e, e, e}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // shiftField changes the grid in place, so each case builds its own.
        ColourGrid grid = colourGrid(c.before);
        shiftField(grid, c.direction);
        EXPECT_EQ(rowsOf(grid), c.after);
    }
}

// The move list must be enough to rebuild the shifted grid by itself, because it is replayed here
// on a copy taken before the shift and the two results are compared.
TEST(FieldShift, NoCellMovesMoreThanOneStepAndTheMovesComeInSweepOrder) {
    for (int direction : {kRight, kLeft, kDown, kUp}) {
        SCOPED_TRACE(direction);
        ColourGrid grid = colourGrid(kGapped);
        const ColourGrid before = grid;
        auto moves = shiftField(grid, direction);
        ASSERT_FALSE(moves.empty());
        // Replaying the moves in order on the old grid gives the new one.
        ColourGrid replay = before;
        for (const CellMove& m : moves) {
            EXPECT_EQ(std::abs(m.to.column - m.from.column) + std::abs(m.to.row - m.from.row), 1);
            EXPECT_EQ(replay(m.from), m.colour);
            // This holds only if the moves run from the gap backwards: each move empties the cell
            // that the next one enters. In the opposite order the target would still be occupied.
            EXPECT_EQ(replay(m.to), kEmpty);
            EXPECT_TRUE(isField(m.to)) << "field colours never move onto the border";
            replay(m.to) = m.colour;
            replay(m.from) = kEmpty;
        }
        EXPECT_EQ(rowsOf(replay), rowsOf(grid));
    }
    // Right: the first line's sweep runs from x = 7 back to 1.
    ColourGrid grid = colourGrid(kGapped);
    auto moves = shiftField(grid, kRight);
    // Row 1 is 12101.30 with its gap at x = 5. The cell at x = 4 fills the gap first, then the
    // cell at x = 3 takes the freed x = 4.
    EXPECT_EQ(moves[0].to, (BoardPoint{5, 1}));
    EXPECT_EQ(moves[1].to, (BoardPoint{4, 1}));
}

// A centre is a field cell with at least two side neighbours of its own colour inside the field.
// It marks itself and its like neighbours, and marks may overlap without raising the count.
TEST(FieldMatch, CentresNeedTwoLikeNeighboursInTheFieldAndEachScoresOnce) {
    struct Case {
        const char* name;
        Rows grid;
        int centres;
        Rows marked;
    };
    const std::string e = "........";
    // Centres and marked cells differ: in the plus only the middle has two like neighbours, so
    // five cells are marked for one centre, while in the square each of the four cells is a
    // centre. The border can be marked by a centre but never helps to make one: 111 from x = 0
    // leaves x = 1 with a single counted neighbour.
    const Case cases[] = {
        {"three in a row", {e, e, ".111....", e, e, e, e, e}, 1, {e, e, ".xxx....", e, e, e, e, e}},
        {"four in a row",
         {e, ".2......", ".2......", ".2......", ".2......", e, e, e},
         2,
         {e, ".x......", ".x......", ".x......", ".x......", e, e, e}},
        {"an L",
         {e, e, e, "....3...", "....33..", e, e, e},
         1,
         {e, e, e, "....x...", "....xx..", e, e, e}},
        {"a plus",
         {e, e, "...0....", "..000...", "...0....", e, e, e},
         1,
         {e, e, "...x....", "..xxx...", "...x....", e, e, e}},
        {"a 2 x 2 square",
         {e, e, e, e, e, "....11..", "....11..", e},
         4,
         {e, e, e, e, e, "....xx..", "....xx..", e}},
        {"two side by side", {e, e, e, "..22....", e, e, e, e}, 0, {e, e, e, e, e, e, e, e}},
        {"a border cell does not count",
         {e, "111.....", e, e, e, e, e, e},
         0,
         {e, e, e, e, e, e, e, e}},
        {"a centre marks a like border neighbour",
         {"..1.....", ".111....", e, e, e, e, e, e},
         1,
         {"..x.....", ".xxx....", e, e, e, e, e, e}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NeighbourMatch match = matchField(colourGrid(c.grid));
        EXPECT_EQ(match.centres, c.centres);
        EXPECT_EQ(rowsOf(match.marked), c.marked);
    }
}

// The result is a bit mask with bit c set for colour c. Empty neighbours and those off the grid
// add no bit, so a cell with nothing around it gives 0.
TEST(BorderColour, ANewBorderCellAvoidsTheColoursOfItsNeighboursOnTheGrid) {
    const ColourGrid grid = colourGrid({
        ".0......", //
        "31......", //
        "2.......", //
        "........", //
        "........", //
        "........", //
        "........", //
        "........", //
    });
    EXPECT_EQ(neighbourColours(grid, {0, 5}), 1u << 3) << "its own colour is not a neighbour's";
    // The neighbours of (0, 6) are 2 below and 1 to the right, so bits 2 and 1 are set.
    EXPECT_EQ(neighbourColours(grid, {0, 6}), (1u << 2) | (1u << 1)) << "the corner is empty";
    EXPECT_EQ(neighbourColours(grid, {1, 7}), 1u << 1) << "above it is off the grid";
    EXPECT_EQ(neighbourColours(grid, {7, 3}), 0u);
}

TEST(ColourField, TheTablesNameTheEdgeRingAndTheBorderAndTheFullFieldIsRowsZeroToSix) {
    std::set<std::pair<int, int>> in;
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < 24; ++i) {
        in.insert({pointIn[i].column, pointIn[i].row});
        out.insert({pointOut[i].column, pointOut[i].row});
        EXPECT_TRUE(isField(pointIn[i]));
        EXPECT_FALSE(isField(pointOut[i]) || isCorner(pointOut[i]));
        EXPECT_FALSE(isFullSize(pointOut[i]));
    }
    // The edge ring of a 6 x 6 field has 4 * 6 - 4 = 20 cells, so the 24 entries of pointIn
    // contain repeats. pointOut has none: its 24 entries are the whole border without the corners.
    EXPECT_EQ(in.size(), 20u);
    EXPECT_EQ(out.size(), 24u);
    EXPECT_TRUE(isFullSize({0, 0}) && isFullSize({3, 3}));

    ColourGrid grid = colourGrid({
        ".000000.", //
        "00000000", //
        "00000000", //
        "00000000", //
        "00000000", //
        "00000000", //
        "00000000", //
        ".000000.", //
    });
    // The four corners are empty here and the field still counts as full. Of the border, only the
    // bottom row between the corners is asked, as the changes below show one cell at a time.
    EXPECT_TRUE(isFieldFull(grid));
    grid.at(0, 3) = kEmpty;
    grid.at(3, 7) = kEmpty;
    EXPECT_TRUE(isFieldFull(grid)) << "the side and top borders are not asked";
    grid.at(4, 0) = kEmpty;
    EXPECT_FALSE(isFieldFull(grid));
    // Row 0 is filled again so that the gap at (6, 6) alone decides the next answer.
    grid.at(4, 0) = 0;
    grid.at(6, 6) = kEmpty;
    EXPECT_FALSE(isFieldFull(grid));
    // firstEmpty returns an index into the table, not a point. (6, 6) is the only empty field
    // cell, so 17 is its first place in pointIn.
    EXPECT_EQ(firstEmpty(grid, pointIn), 17);
    // (0, 3) and (3, 7) are both still empty from above, so 3 is the index of whichever comes
    // first in pointOut.
    EXPECT_EQ(firstEmpty(grid, pointOut), 3);
}

} // namespace
