// The match pass of the well: which jewels are marked, how many centres a
// pass finds and the combo they sound, the order marked jewels vanish in and
// what each is worth.
#include "modes/jewel/rules/JewelMatch.h"

#include "support/GridText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::colourGrid;
using testsupport::rowsOf;

// A centre is a jewel with two or more neighbours of its own colour beside, above or below it. It
// is marked together with those neighbours, so a jewel at the end of a line vanishes without being
// a centre itself.
TEST(JewelMatch, AJewelWithTwoLikeNeighboursVanishesWithThem) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        std::vector<std::string> marked;
        // Counts centres, not marked jewels. A plus of five has one, while each jewel of a 2 x 2
        // block is one. In "two lines at once" the middle 2 counts once and the bent line of 0s
        // twice, at its corner and just below it, which makes 3.
        int centres;
    };
    const Case cases[] = {
        {"line of three", {".....", "111.."}, {".....", "xxx.."}, 1},
        {"column of three", {"2....", "2....", "2...."}, {"x....", "x....", "x...."}, 1},
        {"line of four", {".....", "3333."}, {".....", "xxxx."}, 2},
        {"line of five", {".....", "44444"}, {".....", "xxxxx"}, 3},
        {"corner of three", {"5....", "55..."}, {"x....", "xx..."}, 1},
        {"2 x 2 block", {"00...", "00..."}, {"xx...", "xx..."}, 4},
        {"a pair", {".....", "11..."}, {".....", "....."}, 0},
        {"touching at corners only", {".1.1.", "1.1.1"}, {".....", "....."}, 0},
        {"other colours between", {".....", "11211"}, {".....", "....."}, 0},
        {"a plus of five", {".3...", "333..", ".3..."}, {".x...", "xxx..", ".x..."}, 1},
        {"two lines at once", {"22200", "....0", "....0"}, {"xxxxx", "....x", "....x"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NeighbourMatch match = matchJewels(colourGrid(c.well));
        EXPECT_EQ(rowsOf(match.marked), c.marked);
        EXPECT_EQ(match.centres, c.centres);
    }
}

TEST(JewelMatch, CentresChooseTheComboSound) {
    // Indexed by the number of centres, so the loop bound must match its length. The combo stays
    // at 4 from six centres on.
    const int combos[] = {0, 1, 1, 1, 2, 3, 4, 4, 4, 4};
    for (int centres = 0; centres < 10; ++centres) {
        EXPECT_EQ(comboOfCentres(centres), combos[centres]) << centres;
    }
}

TEST(JewelMatch, MarkedJewelsVanishFromTheTopRowDownAndLeftToRight) {
    const ColourGrid well = colourGrid({
        "1.1",
        "111",
        "2..",
    });
    // Row 0 is the bottom line of the text, so (1, 2) is the gap in the top line.
    Grid<bool> marked(3, 3, false);
    marked.at(0, 0) = true; // a mark on a jewel
    marked.at(1, 2) = true; // a mark on an empty place is passed
    marked.at(2, 1) = true;
    marked.at(0, 1) = true;
    marked.at(2, 2) = true;
    std::vector<BoardPoint> order;
    while (auto next = nextMarkedJewel(marked, well)) {
        order.push_back(*next);
        // The mark has to be cleared here, or the same jewel would be found again and the loop
        // would not end. The mark on the empty place stays set and is passed over at each call.
        marked(*next) = false;
    }
    EXPECT_EQ(order, (std::vector<BoardPoint>{{2, 2}, {0, 1}, {2, 1}, {0, 0}}));
}

TEST(JewelMatch, TheKthJewelOfAPassEarnsTwentyTimesK) {
    int total = 0;
    for (int k = 1; k <= 3; ++k) {
        // Adds 20 + 40 + 60 = 120; the fourth jewel's 80 then makes 200.
        total += pointsForJewel(k);
    }
    EXPECT_EQ(pointsForJewel(1), 20);
    EXPECT_EQ(total, 120) << "a line of three";
    EXPECT_EQ(pointsForJewel(4) + total, 200) << "a 2 x 2 block";
}

} // namespace
