// The falling piece as plain data: where it may stand, how it is written
// into the well, how its colours cycle and how they are drawn.
#include "modes/jewel/rules/JewelPiece.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;

// A 8 x 12 well from its bottom rows up; the rows above are empty.
ColourGrid wellOf(std::vector<std::string> rows) {
    // Text rows run from the top down, so padding goes in at the front and the given rows stay on
    // the floor. An empty list gives an empty well.
    while (rows.size() < 12) {
        rows.insert(rows.begin(), "........");
    }
    return colourGrid(rows);
}

TEST(JewelPiece, FitsOnlyWhereAllThreeCellsAreInTheWellAndEmpty) {
    const ColourGrid well = wellOf({
        "...1....",
        "...2...3",
        "...4...5",
    });
    struct Case {
        // The piece is placed by its middle cell and also covers the rows just below and above it.
        // A middle in row 10 fills rows 9 to 11, the last of the twelve, and one in row 0 would
        // need row -1.
        BoardPoint middle;
        bool fits;
        const char* why;
    };
    const Case cases[] = {
        {{0, 1}, true, "on the floor"},
        {{0, 0}, false, "bottom jewel below the floor"},
        {{0, 10}, true, "top jewel in row 11"},
        {{0, 11}, false, "top jewel above the well"},
        {{-1, 5}, false, "left of the wall"},
        {{8, 5}, false, "right of the wall"},
        {{7, 5}, true, "beside the right wall"},
        {{3, 4}, true, "on top of a column"},
        {{3, 3}, false, "bottom jewel on a jewel"},
        {{7, 2}, false, "middle jewel on a jewel"},
        {{7, 3}, true, "just above a column"},
        {{2, 1}, true, "beside a column"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pieceFits(well, c.middle), c.fits) << c.why;
    }
}

// Each cell is clipped on its own, so a piece partly above the well still leaves its lower jewels
// in it. With the middle at (5, 11), colour 3 lands in row 10 and 4 in row 11, while 5 would be in
// row 12 and is dropped.
TEST(JewelPiece, IsWrittenBottomToTopAndNeverOutsideTheWell) {
    struct Case {
        BoardPoint middle;
        std::vector<std::string> expected; // the top rows of the well
    };
    const Case cases[] = {
        {{2, 1}, {"........", "........", "........", "........"}},
        {{5, 11}, {".....4..", ".....3..", "........", "........"}},
        {{0, 12}, {"3.......", "........", "........", "........"}},
        {{8, 5}, {"........", "........", "........", "........"}},
    };
    for (const Case& c : cases) {
        ColourGrid well = wellOf({});
        writePiece(well, c.middle, {3, 4, 5});
        std::vector<std::string> rows = rowsOf(well);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4), c.expected)
            << c.middle.column << ", " << c.middle.row;
    }
    // A piece near the floor does not show in the four top rows compared above, so it is checked
    // here. Text row 11 is board row 0, which shows that the first colour is the bottom jewel.
    ColourGrid well = wellOf({});
    writePiece(well, {2, 1}, {3, 4, 5});
    EXPECT_EQ(rowsOf(well)[9], "..5.....");
    EXPECT_EQ(rowsOf(well)[10], "..4.....");
    EXPECT_EQ(rowsOf(well)[11], "..3.....");
}

TEST(JewelPiece, ACycleMovesEveryColourDownAndTheBottomOneToTheTop) {
    PieceColours colours{1, 2, 3};
    colours = cycleColours(colours);
    EXPECT_EQ(colours, (PieceColours{2, 3, 1}));
    // Two more cycles make three in all, which brings the colours back to where they began.
    colours = cycleColours(cycleColours(colours));
    EXPECT_EQ(colours, (PieceColours{1, 2, 3}));
}

// Each colour is redrawn while it repeats one below it, and each redraw is
// one more draw.
TEST(JewelPiece, ColoursAreRedrawnUntilAllThreeDiffer) {
    struct Case {
        std::vector<int> draws;
        PieceColours colours;
        size_t used;
    };
    // In the last case 1 and 2 are taken at once. The third place then turns down 1, 2, 2, 1 and 1
    // before it takes 4, which makes eight draws.
    const Case cases[] = {
        {{0, 2, 5}, {0, 2, 5}, 3},
        {{4, 4, 1, 9}, {4, 1, 9 % 6}, 4},
        {{3, 3, 3, 5, 5, 3, 0}, {3, 5, 0}, 7},
        {{1, 2, 1, 2, 2, 1, 1, 4}, {1, 2, 4}, 8},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        // Stands in for the random source by handing out the scripted draws in order. A draw
        // beyond the script makes at() throw instead of reading past the end, and next ends as the
        // number of draws used.
        auto draw = [&](int n) {
            EXPECT_EQ(n, 6);
            return c.draws.at(next++) % n;
        };
        EXPECT_EQ(drawPieceColours(draw), c.colours);
        EXPECT_EQ(next, c.used);
    }
}

} // namespace
