// Runs of five or more removed one ball a tick with their amounts, small
// balls growing and new ones placed after a move without a run, and the end
// of the game when the board is nearly full.
#include "support/LineSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class SceneLineRuns : public testsupport::LineSceneFixture {
protected:
    void SetUp() override {
        LineSceneFixture::SetUp();
        start();
    }

    // Frames until the scene waits for the player again.
    void playOut() { ASSERT_GE(framesUntilStatus(SceneLine::statusChoose), 0); }

    int count(char k) const {
        int n = 0;
        for (const std::string& r : boardRows()) {
            n += static_cast<int>(std::count(r.begin(), r.end(), k));
        }
        return n;
    }
    int smallBalls() const {
        int n = 0;
        for (char k = 'a'; k <= 'f'; ++k) {
            n += count(k);
        }
        return n;
    }
};

TEST_F(SceneLineRuns, ARowOfFiveGoesOneBallATickForTenToFiftyPointsAndNoNewBalls) {
    setBoard({".......5", "........", "........", "........", "........", "c.......", "1...b...",
              "1111...."});
    moveBall(0, 1, 4, 0);
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{kDown, kMove, kCombo}));
    EXPECT_EQ(line->arrPointEat.numPoint, 4);
    // One ball each tick, from the first of the run.
    std::vector<int> gone;
    for (int f = 0; f < 60 && line->status == SceneLine::statusEat; ++f) {
        int before = line->score;
        step(1);
        if (line->score != before) {
            gone.push_back(line->score - before);
        }
    }
    EXPECT_EQ(gone, (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(line->score, 150);
    EXPECT_EQ(pointLabels(), (std::vector<std::string>{"+10", "+20", "+30", "+40", "+50"}));
    EXPECT_EQ(line->status, SceneLine::statusChoose);
    EXPECT_EQ(boardRows(),
              (std::vector<std::string>{".......5", "........", "........", "........", "........",
                                        "c.......", "....b...", "........"}));
    EXPECT_EQ(line->arrItems[4][1]->statusItem, ObjectLine::statusMin) << "small balls stay";
    EXPECT_EQ(events(), std::vector<std::string>{});
    EXPECT_EQ(line->findBoardMismatch(), "");
    // The burst of each removed ball lives 0.6 s.
    EXPECT_GE(countChildren("pop/2.png", 3), 1);
    step(40);
    EXPECT_EQ(countChildren("pop/2.png", 3), 0);
    step(100);
    EXPECT_EQ(pointLabels().size(), 0u) << "each label lives 2.3 s";
}

TEST_F(SceneLineRuns, ARemovalTicksEverySixFrames) {
    setBoard({"........", "........", "........", "........", "........", "........", "3.......",
              "3333...."});
    moveBall(0, 1, 4, 0);
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    std::vector<int> frames;
    for (int f = 1; f <= 40; ++f) {
        int before = line->score;
        step(1);
        if (line->score != before) {
            frames.push_back(f);
        }
    }
    ASSERT_EQ(frames.size(), 5u);
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i] - frames[i - 1], 6);
    }
}

// The small ball in the corner grows and completes both at once; the row,
// collected first from their common first ball, takes the corner with it.
TEST_F(SceneLineRuns, ARowAndAColumnSharingTheirCornerLoseOnlyTheRow) {
    setBoard({"5.......", "........", "........", "2.......", "2.......", "2.......", "2.......",
              "c2222..."});
    moveBall(0, 7, 7, 7);
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    EXPECT_EQ(line->arrPointEat.numPoint, 4);
    EXPECT_EQ(line->arrPointEat.arrPoint[4], (BoardPoint{4, 0}));
    playOut();
    EXPECT_EQ(line->score, 150);
    EXPECT_EQ(boardRows(),
              (std::vector<std::string>{".......5", "........", "........", "2.......", "2.......",
                                        "2.......", "2.......", "........"}));
}

TEST_F(SceneLineRuns, SmallBallsNeverCountButGrowIntoARunThatTakesTheTurnsNewBalls) {
    setBoard({"........", "........", "........", "........", "........", "........", "5.......",
              "0000a..."});
    moveBall(0, 1, 7, 7);
    ASSERT_GE(framesUntilStatus(SceneLine::statusShowItem), 0) << "no run with a small ball";
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    EXPECT_EQ(smallBalls(), 0);
    playOut();
    EXPECT_EQ(line->score, 150);
    EXPECT_EQ(boardRows(),
              (std::vector<std::string>{".......5", "........", "........", "........", "........",
                                        "........", "........", "........"}));
}

TEST_F(SceneLineRuns, TwoRunsCompletedByGrowingAreRemovedOneAfterTheOther) {
    setBoard({"........", "........", "........", "1111b...", "........", "........", "4.......",
              "2222c..."});
    moveBall(0, 1, 7, 7);
    ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
    events();
    std::vector<int> amounts;
    while (line->status != SceneLine::statusChoose) {
        int before = line->score;
        step(1);
        if (line->score != before) {
            amounts.push_back(line->score - before);
        }
    }
    EXPECT_EQ(amounts, (std::vector<int>{10, 20, 30, 40, 50, 10, 20, 30, 40, 50}));
    EXPECT_EQ(events(), std::vector<std::string>{kCombo}) << "the second run's combo sound";
    EXPECT_EQ(line->score, 300);
    EXPECT_EQ(count('.'), 63) << "no new balls after the runs";
}

TEST_F(SceneLineRuns, AMoveWithoutARunGrowsEverySmallBallThenPlacesThreeNewOnes) {
    setBoard({"........", "........", "a.......", "........", "........", "........", "3...b...",
              "........"});
    moveBall(0, 1, 7, 0);
    ASSERT_GE(framesUntilStatus(SceneLine::statusShowItem), 0);
    // The small balls grow in column order, one a tick.
    ASSERT_GE(framesUntilStatus(SceneLine::statusChoose), 0);
    EXPECT_EQ(line->board[0][5], (SceneLine::Ball{ObjectLine::statusMax, 0}));
    EXPECT_EQ(line->board[4][1], (SceneLine::Ball{ObjectLine::statusMax, 1}));
    EXPECT_EQ(smallBalls(), 3);
    EXPECT_EQ(line->findBoardMismatch(), "");
}

// The placement after the growing, by the empty cells left: three or more
// give three new small balls and the game goes on; fewer end it and fill
// what is left, the game-over overlay drawing first.
TEST_F(SceneLineRuns, NewBallsByTheEmptyCellsLeft) {
    for (int emptyCells : {4, 3, 2, 1, 0}) {
        SCOPED_TRACE(emptyCells);
        start();
        // A board without runs: colours shift by two each row.
        std::vector<std::string> rows;
        for (int r = 0; r < 8; ++r) {
            std::string text;
            for (int c = 0; c < 8; ++c) {
                text += static_cast<char>('0' + (c + 2 * r) % 6);
            }
            rows.push_back(text);
        }
        for (int i = 0; i < emptyCells; ++i) {
            rows[7][static_cast<size_t>(7 - i)] = '.';
        }
        setBoard(rows);
        line->status = SceneLine::statusShowItem;
        resetRandom();
        playOut();
        const bool over = emptyCells < 3;
        EXPECT_EQ(line->layerGameOver != nullptr, over);
        EXPECT_EQ(smallBalls(), std::min(emptyCells, 3));
        EXPECT_EQ(count('.'), emptyCells - std::min(emptyCells, 3));
        std::vector<std::string> got = events({"sound"});
        EXPECT_EQ(got, over ? std::vector<std::string>{"sound raw/sound_gameover.mp3"}
                            : std::vector<std::string>{});
        // Draws: the overlay's one, then per ball a place and a colour.
        resetRandom();
        if (over) {
            lrand48();
        }
        // Empty cells are numbered column by column: here all in row 0.
        std::vector<int> emptyColumns;
        for (int i = emptyCells; i > 0; --i) {
            emptyColumns.push_back(8 - i);
        }
        for (int k = std::min(emptyCells, 3); k > 0; --k) {
            int pick = static_cast<int>(lrand48() % static_cast<long>(emptyColumns.size()));
            int colour = static_cast<int>(lrand48() % 6);
            int column = emptyColumns[static_cast<size_t>(pick)];
            emptyColumns.erase(emptyColumns.begin() + pick);
            EXPECT_EQ(line->board[column][0], (SceneLine::Ball{ObjectLine::statusMin, colour}))
                << "ball " << k;
        }
    }
}

TEST_F(SceneLineRuns, TheGameOverOverlayStoresANewBest) {
    start(100);
    line->score = 150;
    std::vector<std::string> rows(8, "01234501");
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            rows[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                static_cast<char>('0' + (c + 2 * r) % 6);
        }
    }
    rows[7] = "0123....";
    rows[7][4] = 'e';
    rows[7][5] = 'a';
    setBoard(rows);
    line->status = SceneLine::statusShowItem;
    playOut();
    ASSERT_NE(line->layerGameOver, nullptr);
    std::vector<std::string> got = events({"sound", "host", "store"});
    EXPECT_NE(std::find(got.begin(), got.end(), "host submitScore [5,150]"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "store aaa5=150"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "sound raw/sound_newscore.mp3"), got.end());
    EXPECT_EQ(count('.'), 0);
}

// Mended: a run that took the last full balls left nothing to select and a
// game that never ended. The new balls now come as after a move without a
// run: the small ones grow, three more are placed.
TEST_F(SceneLineRuns, ARunThatTakesTheLastFullBallsBringsTheNewBalls) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int fullAfter;
    };
    const Case cases[] = {
        {"small balls on the board",
         {"........", "........", "a.....b.", "........", "........", "c.......", "2.......",
          "2222...."},
         3},
        // Nothing left at all: three new small balls, which grow at once,
        // and three more.
        {"an empty board after the run",
         {"........", "........", "........", "........", "........", "........", "2.......",
          "2222...."},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        setBoard(c.rows);
        moveBall(0, 1, 4, 0);
        ASSERT_GE(framesUntilStatus(SceneLine::statusEat), 0);
        ASSERT_GE(framesUntilStatus(SceneLine::statusShowItem), 0);
        playOut();
        EXPECT_EQ(line->score, 150);
        EXPECT_EQ(64 - count('.') - smallBalls(), c.fullAfter);
        EXPECT_EQ(smallBalls(), 3);
        EXPECT_EQ(line->findBoardMismatch(), "");
        // And the game goes on: a full ball can be selected.
        for (int col = 0; col < 8 && line->status == SceneLine::statusChoose; ++col) {
            for (int row = 0; row < 8; ++row) {
                if (line->board[col][row].statusItem == ObjectLine::statusMax) {
                    tapCell(col, row);
                    break;
                }
            }
        }
        EXPECT_EQ(line->status, SceneLine::statusChosen);
    }
}

TEST_F(SceneLineRuns, TheShownScoreRollsUpInFivesAndTheBestFollowsTheScore) {
    start(100);
    setBoard({"........", "........", "........", "........", "........", "........", "1.......",
              "1111...."});
    moveBall(0, 1, 4, 0);
    playOut();
    EXPECT_EQ(line->score, 150);
    EXPECT_EQ(line->scoreMax, 150);
    EXPECT_EQ(line->labelScoreMax->getString(), "HI-Score: 150");
    step(40);
    EXPECT_EQ(line->scoreShow, 150);
    EXPECT_EQ(line->labelScore->getString(), "000150");
}

} // namespace
