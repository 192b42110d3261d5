// How the well closes its gaps: which jewel falls next, and where the
// repeated step leaves the well.
#include "modes/jewel/JewelFall.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;

TEST(JewelFall, TheLowestJewelAboveTheLowestGapOfTheLeftmostColumnFallsFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        bool falls;
        BoardPoint from;
        BoardPoint to;
    };
    const Case cases[] = {
        {"settled", {"....", "1...", "12.3"}, false, {}, {}},
        {"empty", {"....", "....", "...."}, false, {}, {}},
        {"one gap", {"..4.", "....", "...."}, true, {2, 2}, {2, 0}},
        {"leftmost column first", {"..4.", ".5..", "...."}, true, {1, 1}, {1, 0}},
        {"lowest gap first", {"3...", "....", "2...", "....", "1..."}, true, {0, 2}, {0, 1}},
        {"lowest jewel above it", {"3...", "2...", "....", "1..."}, true, {0, 2}, {0, 1}},
        {"a settled column is passed", {"...6", "2...", "1..."}, true, {3, 2}, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto fall = nextJewelFall(colourGrid(c.well));
        ASSERT_EQ(fall.has_value(), c.falls);
        if (fall) {
            EXPECT_EQ(fall->from, c.from);
            EXPECT_EQ(fall->to, c.to);
        }
    }
}

TEST(JewelFall, RepeatedStepsSettleEveryColumnKeepingTheOrderOfItsJewels) {
    ColourGrid well = colourGrid({
        "1..3",
        ".5..",
        "2...",
        "....",
        "3.24",
    });
    int steps = 0;
    while (auto fall = nextJewelFall(well)) {
        applyJewelFall(well, *fall);
        ASSERT_LT(++steps, 20);
    }
    EXPECT_EQ(rowsOf(well), (std::vector<std::string>{
                                "....",
                                "....",
                                "1...",
                                "2..3",
                                "3524",
                            }));
    // One step per jewel that had a gap below it: 2 and 1 in column 0, 5,
    // and 3 in column 3 (which lands on the 4).
    EXPECT_EQ(steps, 4);
}

} // namespace
