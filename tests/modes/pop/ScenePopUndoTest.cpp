// The one-step undo: the copy every tap that pops takes, the button that
// restores it only between turns, and what it restores (the board and the
// score) and leaves (the best score, the level). Also the faults it
// would have had: a negative score shown after undoing from 0, an undo under
// the pause overlay, and cells left where an undo stopped their deal.
#include "support/PopSceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Rows = std::vector<std::string>;

class ScenePopUndo : public testsupport::PopSceneFixture {
protected:
    // A board without groups but for `count` pairs of colour 5: at (0, 0)
    // and (1, 0), at (8, 9) and (9, 9), at (4, 5) and (5, 5).
    Rows pairs(int count) {
        Rows rows = fullWithoutGroups();
        const int at[3][2] = {{0, 0}, {8, 9}, {4, 5}};
        for (int i = 0; i < count; ++i) {
            put(rows, at[i][0], at[i][1], '5');
            put(rows, at[i][0] + 1, at[i][1], '5');
        }
        return rows;
    }

    void playTurn(int column, int row) {
        tapCell(column, row);
        step(1);
        stepUntil(ScenePop::SelectItems);
    }
};

// Where the undo button acts: only between turns (SelectItems) and never
// under the pause overlay; there it clicks, and restores when it has a copy.
TEST_F(ScenePopUndo, TheButtonActsOnlyBetweenTurnsAndNeverUnderThePause) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        std::vector<std::string> sounds;
        bool restores;
    };
    const Case cases[] = {
        {"the level notices", [this] { start(); }, {}, false},
        {"the deal",
         [this] {
             start();
             stepUntil(ScenePop::Begin);
         },
         {},
         false},
        {"before the level's first tap",
         [this] { startPlaying(); },
         {"raw/sound_click.mp3"},
         false},
        {"the wait before the pop",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             tapCell(0, 0);
         },
         {},
         false},
        {"the pop",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             tapCell(0, 0);
             step(25);
         },
         {},
         false},
        {"the falls",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             tapCell(0, 0);
             stepUntil(ScenePop::MoveDown);
         },
         {},
         false},
        {"the closing wait",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             tapCell(0, 0);
             step(90);
             EXPECT_EQ(pop->status, ScenePop::MoveCenter);
         },
         {},
         false},
        {"the bonus",
         [this] {
             startPlaying();
             setBoard(pairs(1));
             tapCell(0, 0);
             step(1);
             stepUntil(ScenePop::Bonus);
         },
         {},
         false},
        {"after a turn",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             playTurn(0, 0);
         },
         {"raw/sound_click.mp3"},
         true},
        {"after a turn, paused",
         [this] {
             startPlaying();
             setBoard(pairs(2));
             playTurn(0, 0);
             pop->buttonPause();
             step(20);
             sounds();
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach();
        const bool hadCopy = pop->gameBefore.has_value();
        const int status = pop->status;
        const ColourGrid before = pop->board;
        sounds();
        pressUndo();
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_EQ(pop->status, status);
        EXPECT_EQ(pop->board != before, c.restores);
        EXPECT_EQ(pop->gameBefore.has_value(), hadCopy && !c.restores);
    }
}

TEST_F(ScenePopUndo, RestoresTheBoardAndTheScoreOnceAndRollsTheLastTenPointsUp) {
    startPlaying();
    setBoard(pairs(3));
    playTurn(0, 0);
    ASSERT_EQ(pop->score, 20);
    const ColourGrid beforeTap = pop->board;
    playTurn(8, 9);
    ASSERT_EQ(pop->score, 40);
    ASSERT_EQ(pop->gameBefore->scoreBefore, 20);
    EXPECT_EQ(pop->itemUndo->getTag(), 1);
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getColor(), engine::Color3B(255, 255, 255));
    step(10);
    sounds();

    pressUndo();
    EXPECT_EQ(pop->board, beforeTap);
    EXPECT_EQ(mismatch(), "");
    EXPECT_EQ(pop->score, 20);
    EXPECT_EQ(pop->scoreShow, 10);
    EXPECT_FALSE(pop->gameBefore);
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getColor(), engine::Color3B(166, 166, 166));
    step(1);
    EXPECT_EQ(pop->labelScore->getString(), "000015");
    step(1);
    EXPECT_EQ(pop->labelScore->getString(), "000020");
    EXPECT_EQ(sounds(), Rows{"raw/sound_click.mp3"});

    // A second press finds no copy: a click only.
    pressUndo();
    EXPECT_EQ(pop->board, beforeTap);
    EXPECT_EQ(pop->score, 20);
    EXPECT_EQ(sounds(), Rows{"raw/sound_click.mp3"});
    EXPECT_EQ(pop->status, ScenePop::SelectItems);
}

// A tap on a cell with no neighbour of its colour pops nothing and leaves
// the undo as it was: before any pop it stays unavailable, and after a pop
// that pop stays undoable.
TEST_F(ScenePopUndo, ALoneCellTapLeavesTheUndoAsItWas) {
    startPlaying();
    setBoard(pairs(2));
    tapCell(5, 5);
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
    EXPECT_FALSE(pop->gameBefore);

    const ColourGrid beforePop = pop->board;
    playTurn(0, 0);
    ASSERT_EQ(pop->score, 20);
    tapCell(5, 5);
    EXPECT_EQ(pop->status, ScenePop::SelectItems);
    EXPECT_EQ(pop->itemUndo->getTag(), 1);
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getColor(), engine::Color3B(255, 255, 255));
    pressUndo();
    EXPECT_EQ(pop->board, beforePop) << "the pop before the lone tap is undone";
    EXPECT_EQ(pop->score, 0);
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
}

// The undone pop raised the best: it stays raised. From a score of 0 the
// display cannot start 10 below: it shows 000000 at once, never "00000-5".
TEST_F(ScenePopUndo, UndoingTheFirstPopLowersTheScoreToZeroNeverBelowAndKeepsTheBest) {
    startPlaying();
    Rows rows = fullWithoutGroups();
    for (int c = 0; c < 6; ++c) {
        put(rows, c, 0, '5');
    }
    put(rows, 8, 9, '5');
    put(rows, 9, 9, '5');
    setBoard(rows);
    playTurn(0, 0);
    ASSERT_EQ(pop->score, 180);
    step(60);
    ASSERT_EQ(pop->scoreMax, 180);

    pressUndo();
    EXPECT_EQ(pop->score, 0);
    EXPECT_EQ(pop->scoreShow, 0);
    EXPECT_EQ(pop->labelScore->getString(), "000000");
    for (int f = 0; f < 5; ++f) {
        step(1);
        EXPECT_EQ(pop->scoreShow, 0);
        EXPECT_EQ(pop->labelScore->getString(), "000000");
    }
    EXPECT_EQ(pop->scoreMax, 180);
    EXPECT_EQ(pop->labelScoreMax->getString(), "HI-Score: 180");
    EXPECT_EQ(pop->level, 1);
    EXPECT_EQ(pop->scoreTarget, 1600);
}

TEST_F(ScenePopUndo, CellsStoppedInTheirDealByAnUndoGoToTheirPlaces) {
    start();
    stepUntil(ScenePop::SelectItems);
    // The last cells dealt are still sliding down. A tap reaches the undo
    // only after a whole turn, when they have landed; a copy taken now
    // stands for the copy of an earlier turn.
    ASSERT_GT(pop->arrItems.at(0, 9)->getNumberOfRunningActions(), 0u);
    pop->saveGameBefore();
    pressUndo();
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            ObjectItemPop* cell = pop->arrItems.at(c, r);
            ASSERT_EQ(cell->getPosition(), ScenePop::convertToPointGame(cellPoint(c, r)));
            ASSERT_EQ(cell->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(ScenePopUndo, ANewLevelTakesTheUndoAway) {
    startPlaying();
    setBoard(pairs(1));
    tapCell(0, 0);
    ASSERT_TRUE(pop->gameBefore);
    pop->layerToast->stopAllActions();
    pop->sendStatusShowTarget();
    pop->layerToast->stopAllActions();
    pop->sendStatusBegin();
    EXPECT_FALSE(pop->gameBefore);
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
}

} // namespace
