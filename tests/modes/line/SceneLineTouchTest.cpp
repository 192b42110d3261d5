// Touches on the line board: where they land, selecting and reselecting a
// ball, targets with and without a free way, and touches at times when the
// board takes none.
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "support/LineSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class SceneLineTouch : public testsupport::LineSceneFixture {
protected:
    void SetUp() override {
        LineSceneFixture::SetUp();
        start();
    }

    void pressBack() {
        director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back);
    }
};

const std::vector<std::string> kBoard = {
    "........", //
    "........", //
    "........", //
    "..xxx...", //
    "..x.x...", //
    "..xxx...", //
    "1.....a.", //
    "0......2", //
};

std::vector<std::string> withWalls(std::vector<std::string> rows) {
    for (std::string& r : rows) {
        for (char& k : r) {
            k = k == 'x' ? '3' : k;
        }
    }
    return rows;
}

TEST_F(SceneLineTouch, TouchesLeftOfAndBelowTheBoardReadAsItsEdgeCells) {
    struct Case {
        Vec2 at;
        Vec2 cell;
        bool onBoard;
    };
    const Case cases[] = {
        {{104, 220}, {0, 0}, true},   {{64, 180}, {0, 0}, true},    {{0, 220}, {0, 0}, true},
        {{-15, 220}, {0, 0}, true},   {{-17, 220}, {-1, 0}, false}, {{104, 101}, {0, 0}, true},
        {{104, 100}, {0, -1}, false}, {{703, 819}, {7, 7}, true},   {{704, 500}, {8, 4}, false},
        {{384, 820}, {4, 8}, false},  {{143, 259}, {0, 0}, true},   {{144, 260}, {1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        Vec2 cell = SceneLine::convertToMatrixGame(c.at);
        EXPECT_EQ(cell, c.cell);
        EXPECT_EQ(SceneLine::isInMatrix(cell), c.onBoard);
        // On the scene: the ball at (0, 0) is selected by the edge touches.
        setBoard(withWalls(kBoard));
        events();
        tap(c.at);
        bool selectsCorner = c.onBoard && c.cell == Vec2(0, 0);
        EXPECT_EQ(line->status, selectsCorner ? SceneLine::statusChosen : SceneLine::statusChoose);
        EXPECT_EQ(events(),
                  selectsCorner ? std::vector<std::string>{kDown} : std::vector<std::string>{});
    }
}

TEST_F(SceneLineTouch, SelectingReselectingAndTargets) {
    setBoard(withWalls(kBoard));
    // Nothing but a full ball takes the first touch.
    for (Vec2 cell : {Vec2(3, 0), Vec2(6, 1), Vec2(3, 3)}) {
        tapCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
        EXPECT_EQ(line->status, SceneLine::statusChoose);
    }
    EXPECT_EQ(events(), std::vector<std::string>{});

    tapCell(0, 0);
    EXPECT_EQ(line->status, SceneLine::statusChosen);
    EXPECT_EQ(line->pointChoose, Vec2(0, 0));
    EXPECT_EQ(line->arrItems[0][0]->statusItem, ObjectLine::statusChoose);
    EXPECT_EQ(events(), std::vector<std::string>{kDown});
    step(4);
    EXPECT_NE(line->arrItems[0][0]->getScale(), 1.0f) << "the selection pulses";

    // Another ball takes the selection; the old one is still again.
    tapCell(0, 1);
    EXPECT_EQ(line->pointChoose, Vec2(0, 1));
    EXPECT_EQ(line->arrItems[0][0]->statusItem, ObjectLine::statusMax);
    EXPECT_EQ(line->arrItems[0][0]->getScale(), 1.0f);
    EXPECT_EQ(line->arrItems[0][0]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(line->arrItems[0][1]->statusItem, ObjectLine::statusChoose);
    EXPECT_EQ(events(), std::vector<std::string>{kDown});
    // The selected ball again: still selected, its pulse from the start.
    step(4);
    tapCell(0, 1);
    EXPECT_EQ(line->status, SceneLine::statusChosen);
    EXPECT_EQ(line->arrItems[0][1]->statusItem, ObjectLine::statusChoose);
    EXPECT_EQ(line->arrItems[0][1]->getScale(), 1.0f);
    EXPECT_EQ(events(), std::vector<std::string>{kDown});

    // The walled-off cell (3, 3): the back sound, the selection stays.
    tapCell(3, 3);
    EXPECT_EQ(line->status, SceneLine::statusChosen);
    EXPECT_EQ(line->pointChoose, Vec2(0, 1));
    EXPECT_EQ(line->arrItems[0][1]->statusItem, ObjectLine::statusChoose);
    EXPECT_FALSE(line->itemMove->isVisible());
    EXPECT_EQ(events(), std::vector<std::string>{kBack});
    EXPECT_EQ(line->findBoardMismatch(), "");

    // A small ball is a target like an empty cell.
    tapCell(6, 1);
    EXPECT_EQ(line->status, SceneLine::statusMove);
    EXPECT_EQ(line->pointTarget, Vec2(6, 1));
    EXPECT_EQ(events(), std::vector<std::string>{kMove});
}

TEST_F(SceneLineTouch, AMoveOntoASmallBallReplacesItAndItNeverGrows) {
    setBoard({"........", "........", "........", "........", "........", "........", "........",
              "4c....b."});
    moveBall(0, 0, 1, 0);
    ASSERT_GE(framesUntilStatus(SceneLine::statusShowItem), 0);
    EXPECT_EQ(line->board[1][0], (SceneLine::Ball{ObjectLine::statusMax, 4}));
    // One growth tick per 0.1 s: the other small ball grows, then new ones
    // come; the replaced one had nothing left to grow.
    ASSERT_GE(framesUntilStatus(SceneLine::statusChoose), 0);
    EXPECT_EQ(line->board[1][0], (SceneLine::Ball{ObjectLine::statusMax, 4}));
    EXPECT_EQ(line->board[6][0], (SceneLine::Ball{ObjectLine::statusMax, 1}));
    EXPECT_EQ(line->findBoardMismatch(), "");
}

TEST_F(SceneLineTouch, TouchesWhileABallMovesGrowsOrARunGoesChangeNothing) {
    setBoard({"........", "........", "........", "........", "........", "........", "1.......",
              "0000...a"});
    tapCell(0, 1);
    tapCell(7, 7);
    ASSERT_EQ(line->status, SceneLine::statusMove);
    events();
    auto triesEverything = [&] {
        std::vector<std::string> before = boardRows();
        for (Vec2 cell : {Vec2(0, 0), Vec2(1, 0), Vec2(5, 5), Vec2(7, 0)}) {
            tapCell(static_cast<int>(cell.x), static_cast<int>(cell.y));
        }
        EXPECT_EQ(boardRows(), before);
        EXPECT_EQ(events(), std::vector<std::string>{});
    };
    step(3);
    triesEverything();
    ASSERT_GE(framesUntilStatus(SceneLine::statusShowItem), 0);
    triesEverything();
    EXPECT_EQ(line->status, SceneLine::statusShowItem);

    // A run in the making: the ball lands as the fifth of the row.
    setBoard({"........", "........", "........", "........", "........", "........", "0.......",
              "0000...."});
    moveBall(0, 1, 4, 0);
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    events();
    step(8);
    triesEverything();
    EXPECT_EQ(line->status, SceneLine::statusEat);
}

TEST_F(SceneLineTouch, ATouchUnderThePausePanelClosesItAndTouchesNothingElse) {
    setBoard(withWalls(kBoard));
    line->buttonPause();
    step(30);
    ASSERT_EQ(line->getPauseState(), GameFrame::PauseState::Paused);
    events();
    tapCell(0, 0);
    EXPECT_EQ(line->getPauseState(), GameFrame::PauseState::Closing);
    EXPECT_EQ(line->status, SceneLine::statusChoose);
    EXPECT_EQ(events(), std::vector<std::string>{}) << "no click, no selection";
    step(30);
    EXPECT_EQ(line->getPauseState(), GameFrame::PauseState::Playing);
    tapCell(0, 0);
    EXPECT_EQ(line->status, SceneLine::statusChosen);

    // The back key toggles the panel without a sound.
    pressBack();
    step(30);
    EXPECT_EQ(line->getPauseState(), GameFrame::PauseState::Paused);
    pressBack();
    step(30);
    EXPECT_EQ(line->getPauseState(), GameFrame::PauseState::Playing);
    EXPECT_EQ(events(), std::vector<std::string>{kDown});
    EXPECT_EQ(line->arrItems[0][0]->statusItem, ObjectLine::statusChoose);
}

// Mended: touches used to reach the board under the game-over overlay, and a
// move made there left the scene in its growing or removing state for good.
TEST_F(SceneLineTouch, AfterTheGameOverOverlayTheBoardTakesNoMoreMoves) {
    setBoard({"01234501", "23450123", "45012345", "01234501", "23450123", "45012345", "01234501",
              "23450.a."});
    line->status = SceneLine::statusShowItem;
    ASSERT_GE(framesUntilStatus(SceneLine::statusChoose), 0);
    ASSERT_NE(line->layerGameOver, nullptr);
    events();
    std::vector<std::string> before = boardRows();
    for (int i = 0; i < 3; ++i) {
        tapCell(0, 0);
        tapCell(5, 0);
        step(10);
    }
    EXPECT_EQ(boardRows(), before);
    EXPECT_EQ(line->status, SceneLine::statusChoose);
    EXPECT_EQ(line->arrItems[0][0]->statusItem, ObjectLine::statusMax);
    EXPECT_EQ(events(), std::vector<std::string>{});
    pressBack();
    EXPECT_EQ(line->getPauseState(), GameFrame::PauseState::GameOver);
}

} // namespace
