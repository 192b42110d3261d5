// Runs of five or more on boards written as text tables (top row first;
// a digit a ball of that colour, '.' no ball that counts).
#include "modes/line/rules/BallRuns.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;

std::string text(const std::vector<BoardPoint>& run) {
    std::string out;
    for (BoardPoint p : run) {
        out += "(" + std::to_string(p.column) + "," + std::to_string(p.row) + ")";
    }
    return out;
}

TEST(BallRuns, FindsTheFirstRunInScanOrderFromItsFirstBall) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string run; // "" for none
    };
    const Case cases[] = {
        {"row of five", {"......", "......", ".11111"}, "(1,0)(2,0)(3,0)(4,0)(5,0)"},
        {"row of six, whole", {"........", "222222.."}, "(0,0)(1,0)(2,0)(3,0)(4,0)(5,0)"},
        {"column", {"3.", "3.", "3.", "3.", "3.", ".."}, "(0,1)(0,2)(0,3)(0,4)(0,5)"},
        {"diagonal", {"....4", "...4.", "..4..", ".4...", "4...."}, "(0,0)(1,1)(2,2)(3,3)(4,4)"},
        {"anti-diagonal",
         {"5.....", ".5....", "..5...", "...5..", "....5.", "......"},
         "(4,1)(3,2)(2,3)(1,4)(0,5)"},
        {"four are not a run", {"1111.1", "2.2222", "333.33"}, ""},
        {"colours do not mix", {"11211"}, ""},
        // The row and the column share their first ball: the row comes first
        // and takes it.
        {"row and column sharing the corner",
         {"1....", "1....", "1....", "1....", "11111"},
         "(0,0)(1,0)(2,0)(3,0)(4,0)"},
        // The column starts in a lower row than the row, so it is first.
        {"column before a row it ends in",
         {"01111", "0....", "0....", "0....", "0...."},
         "(0,0)(0,1)(0,2)(0,3)(0,4)"},
        // Two runs: the one in the lower row is found.
        {"lower run first", {"22222", ".....", "33333", "....."}, "(0,1)(1,1)(2,1)(3,1)(4,1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text(findFirstRun(colourGrid(c.rows), 5)), c.run);
    }
}

TEST(BallRuns, TheSharedCornerGoesWithTheFirstRunAndLeavesTheOtherTooShort) {
    ColourGrid balls = colourGrid({"1....", "1....", "1....", "1....", "11111"});
    for (BoardPoint p : findFirstRun(balls, 5)) {
        balls(p) = kEmpty;
    }
    EXPECT_EQ(testsupport::rowsOf(balls),
              (std::vector<std::string>{"1....", "1....", "1....", "1....", "....."}));
    EXPECT_TRUE(findFirstRun(balls, 5).empty());
}

} // namespace
