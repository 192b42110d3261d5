// The check that a board's cells show its value: each way a cell can
// disagree (a wrong colour, shown where the place is empty, hidden where it
// is occupied) is caught and named, and a board that agrees passes.
#include "modes/kit/CellBoardDump.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Just what the check reads of a cell sprite.
struct FakeCell {
    int indexColor = kEmpty;
    bool visible = false;
    bool isVisible() const { return visible; }
    void setPosition(engine::Vec2) {}
};

// A cell made to show `colour`, visible or not, at `place`.
struct CellFault {
    const char* name;
    BoardPoint place;
    int colour;
    bool visible;
    const char* found;
};

TEST(CellBoardMismatch, EachWayACellCanDisagreeIsCaughtAtThatCell) {
    const BoardGeometry geometry{3, 2, 10.0f, 0.0f, 0.0f};
    ColourGrid model(3, 2, kEmpty);
    model.at(1, 0) = 2;
    model.at(2, 1) = 4;
    std::vector<FakeCell> cells(6);
    CellBoard<FakeCell> board(geometry);
    board.build([&](int column, int row) {
        FakeCell* cell = &cells[static_cast<size_t>(column * 2 + row)];
        cell->indexColor = model.at(column, row);
        cell->visible = model.at(column, row) != kEmpty;
        return cell;
    });
    ASSERT_EQ(findMismatch(board, model), "");

    const CellFault faults[] = {
        {"a wrong colour", {2, 1}, 3, true, "cell (2, 1)"},
        {"hidden while occupied", {2, 1}, 4, false, "cell (2, 1)"},
        {"shown while empty", {0, 1}, 1, true, "cell (0, 1)"},
        // An empty place's cell may keep any colour while hidden.
        {"hidden with a colour", {0, 1}, 3, false, ""},
    };
    for (const CellFault& fault : faults) {
        FakeCell& cell = *board(fault.place);
        const FakeCell kept = cell;
        cell.indexColor = fault.colour;
        cell.visible = fault.visible;
        EXPECT_EQ(findMismatch(board, model), fault.found) << fault.name;
        cell = kept;
    }
}

} // namespace
