/*
 * Checks matchSameNeighbours on small boards drawn as text, where a cell with at least two side
 * neighbours of its own colour is a centre and marks itself and them. Each result is compared
 * twice, as a count of centres and as a drawing of the marks.
 */
#include "modes/common/SameNeighbours.h"

#include "support/GridText.h"

#include <gtest/gtest.h>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;
using Rows = std::vector<std::string>;

TEST(SameNeighbours, MarksWholeShapesAndCountsTheirCentres) {
    struct Case {
        const char* name;
        Rows board;
        int centres;
        Rows marked;
    };
    // The ends of a line have one like neighbour and are no centres, so four in a row give 2; in
    // the square each cell has two, so all 4 count.
    const Case cases[] = {
        {"line of three", {"....", "111.", "...."}, 1, {"....", "xxx.", "...."}},
        {"line of four", {"2222"}, 2, {"xxxx"}},
        {"column of five", {"3", "3", "3", "3", "3"}, 3, {"x", "x", "x", "x", "x"}},
        {"corner of three", {"4.", "44"}, 1, {"x.", "xx"}},
        {"plus of five", {".5.", "555", ".5."}, 1, {".x.", "xxx", ".x."}},
        {"square", {"66", "66"}, 4, {"xx", "xx"}},
        {"a pair never", {"11.", "..1"}, 0, {"...", "..."}},
        {"diagonals never", {"1.1", ".1.", "1.1"}, 0, {"...", "...", "..."}},
        {"colours apart", {"121", "212"}, 0, {"...", "..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NeighbourMatch match = matchSameNeighbours(colourGrid(c.board), 2);
        EXPECT_EQ(match.centres, c.centres);
        EXPECT_EQ(rowsOf(match.marked), c.marked);
    }
}

TEST(SameNeighbours, OnlyCountedNeighboursMakeACentreButACentreMarksEveryLikeNeighbour) {
    // The middle column is the only one that may centre or count; the
    // outer cells of the row are marked by the centre all the same.
    ColourGrid board = colourGrid({".1.", "111", ".1."});
    auto middle = [](BoardPoint p) { return p.column == 1; };
    // Only (1, 1) reaches two counted neighbours, (1, 0) and (1, 2).
    NeighbourMatch match = matchSameNeighbours(board, 2, middle, middle);
    EXPECT_EQ(match.centres, 1);
    EXPECT_EQ(rowsOf(match.marked), (Rows{".x.", "xxx", ".x."}));
}

} // namespace
