// The shortest free way on boards written as text: 'x' a ball (not free),
// '.' free, 'S' the start (a ball), 'T' the target (free). Each case gives
// the way expected, target first.
#include "modes/line/rules/ShortestFreePath.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Board {
    Grid<bool> isFree;
    BoardPoint start;
    BoardPoint target;
};

Board boardOf(const std::vector<std::string>& rows) {
    int height = static_cast<int>(rows.size());
    int width = static_cast<int>(rows[0].size());
    Board b{Grid<bool>(width, height, false), {}, {}};
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            char k = rows[static_cast<size_t>(height - 1 - r)][static_cast<size_t>(c)];
            b.isFree[c][r] = k == '.' || k == 'T';
            if (k == 'S') {
                b.start = {c, r};
            }
            if (k == 'T') {
                b.target = {c, r};
            }
        }
    }
    return b;
}

std::string text(const std::vector<BoardPoint>& way) {
    std::string out;
    for (BoardPoint p : way) {
        out += "(" + std::to_string(p.column) + "," + std::to_string(p.row) + ")";
    }
    return out;
}

TEST(ShortestFreePath, TakesTheFirstNearerNeighbourWalkingBackFromTheTarget) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::string way; // "" for none
    };
    const Case cases[] = {
        // (1, 2) is three steps away, so the walk back takes (1, 0).
        {"diagonal neighbour on an open board",
         {"........", "........", "........", "........", "........", "........", ".T......",
          "S......."},
         "(1,1)(1,0)(0,0)"},
        // Down comes before sideways on the walk back, so the way turns at
        // the bottom.
        {"down before sideways", {"....", "..T.", "....", "S..."}, "(2,2)(2,1)(2,0)(1,0)(0,0)"},
        {"next door", {"ST.."}, "(1,0)(0,0)"},
        {"round a wall",
         {".....", ".xxx.", "S.x.T", "..x.."},
         "(4,1)(4,2)(4,3)(3,3)(2,3)(1,3)(0,3)(0,2)(0,1)"},
        {"walled off", {"..x..", "S.x.T", "..x.."}, ""},
        {"boxed in start", {".x...", "xSx.T", ".x..."}, ""},
        // A long winding way (35 steps) is found whole.
        {"snake",
         {"T.......", "xxxxxxx.", "........", ".xxxxxxx", "........", "xxxxxxx.", "........",
          "S......."},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b = boardOf(c.rows);
        std::vector<BoardPoint> way = shortestFreePath(b.isFree, b.start, b.target);
        if (std::string(c.name) == "snake") {
            ASSERT_EQ(way.size(), 36u);
            EXPECT_EQ(way.front(), b.target);
            EXPECT_EQ(way.back(), b.start);
            for (size_t i = 1; i < way.size(); ++i) {
                int d = std::abs(way[i].column - way[i - 1].column) +
                        std::abs(way[i].row - way[i - 1].row);
                EXPECT_EQ(d, 1) << "step " << i;
            }
            continue;
        }
        EXPECT_EQ(text(way), c.way);
    }
}

// Steps are counted as they are, however many: a way of 80 steps round a
// long wall is found whole (a count kept as marks falling from 60 would have
// run into the mark of a cell not reached).
TEST(ShortestFreePath, AWayOfMoreThanSixtyStepsIsFoundWhole) {
    Board b = boardOf(
        {"T" + std::string(39, '.'), std::string(39, 'x') + ".", "S" + std::string(39, '.')});
    std::vector<BoardPoint> way = shortestFreePath(b.isFree, b.start, b.target);
    ASSERT_EQ(way.size(), 81u);
    EXPECT_EQ(way[40], (BoardPoint{39, 1}));
    EXPECT_EQ(way.back(), b.start);
}

TEST(ShortestFreePath, DistancesCountStepsAndLeaveBallsAndWalledOffCellsUnreached) {
    Board b = boardOf({"..x.", "S.x.", "xxx."});
    Grid<int> d = freeDistances(b.isFree, b.start);
    // Top row first.
    const int expected[3][4] = {{1, 2, -1, -1}, {0, 1, -1, -1}, {-1, -1, -1, -1}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(d[c][2 - r], expected[r][c]) << c << "," << 2 - r;
        }
    }
    EXPECT_TRUE(walkBackWay(d, b.start, {3, 0}).empty());
    EXPECT_TRUE(walkBackWay(d, b.start, {9, 9}).empty()) << "off the board";
}

} // namespace
