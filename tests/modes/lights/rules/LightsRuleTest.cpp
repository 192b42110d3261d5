// The lights rule on boards written as text tables: what a tap toggles and
// what it scores, at the middle, an edge, a corner and off the board.
#include "modes/lights/rules/LightsRule.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;
using Rows = std::vector<std::string>;

struct TapCase {
    const char* what;
    Rows before;
    BoardPoint tap;
    Rows after;
    int lit;
};

TEST(LightsRule, ATapTogglesTheCellAndItsNeighboursOnTheBoardAndCountsWhatItLit) {
    const TapCase cases[] = {
        {"the middle of a dark board", {"...", "...", "..."}, {1, 1}, {".0.", "000", ".0."}, 5},
        {"the middle of a lit board", {"000", "000", "000"}, {1, 1}, {"0.0", "...", "0.0"}, 0},
        {"a corner, mixed", {"...", "0..", "0.."}, {0, 0}, {"...", "...", ".0."}, 1},
        {"an edge", {"...", "...", "..."}, {2, 1}, {"..0", ".00", "..0"}, 4},
        {"off the board", {"0..", "...", "..."}, {3, 1}, {"0..", "...", "..."}, 0},
    };
    for (const TapCase& c : cases) {
        ColourGrid board = colourGrid(c.before);
        EXPECT_EQ(lights::toggleCross(board, c.tap), c.lit) << c.what;
        EXPECT_EQ(rowsOf(board), c.after) << c.what;
    }
}

TEST(LightsRule, OnlyABoardLitEverywhereIsLit) {
    EXPECT_TRUE(lights::allLit(colourGrid({"00", "00"})));
    EXPECT_FALSE(lights::allLit(colourGrid({"00", "0."})));
    // The tap that finishes a board: the last dark cross.
    ColourGrid board = colourGrid({"0.0", "...", "0.0"});
    EXPECT_EQ(lights::toggleCross(board, {1, 1}), 5);
    EXPECT_TRUE(lights::allLit(board));
}

} // namespace
