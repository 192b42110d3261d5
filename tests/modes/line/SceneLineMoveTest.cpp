// The move of a selected ball: the way it takes, one cell every 0.1 s, its
// landing, and the fading trail it leaves.
#include "support/LineSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Starts each test with a single full ball of colour 2 at (0, 0) on an otherwise empty board, so
// no other ball bars a way.
class SceneLineMove : public testsupport::LineSceneFixture {
protected:
    void SetUp() override {
        LineSceneFixture::SetUp();
        start();
        setBoard({"........", "........", "........", "........", "........", "........",
                  "........", "2......."});
    }
};

// The way is stored from the target back to the start and walked from its end. With two steps,
// indexWay starts at 1, the next cell (1, 0), and is 0 once the ball heads for the target.
TEST_F(SceneLineMove, TwoEquallyShortWaysGoThroughTheCellBelowTheTarget) {
    moveBall(0, 0, 1, 1);
    ASSERT_EQ(line->status, SceneLine::statusMove);
    EXPECT_EQ(line->arrWay, (std::vector<Vec2>{{1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(line->numWay, 2);
    EXPECT_EQ(line->indexWay, 1);
    EXPECT_EQ(line->board[0][0].statusItem, ObjectLine::statusNull) << "the start empties at once";
    EXPECT_FALSE(line->arrItems[0][0]->isVisible());
    // The ball travels as a separate sprite with the colour and picture of the one it stands for.
    // The target's place on the board is filled only on landing, when this sprite is hidden again.
    EXPECT_TRUE(line->itemMove->isVisible());
    EXPECT_EQ(line->itemMove->indexColor, 2);
    EXPECT_EQ(line->itemMove->getFileName(), "pop/3.png");
    EXPECT_EQ(line->itemMove->getPosition(), centreOf(0, 0));
    step(6);
    EXPECT_EQ(line->itemMove->getPosition(), centreOf(1, 0));
    EXPECT_EQ(line->indexWay, 0);
    step(6);
    EXPECT_FALSE(line->itemMove->isVisible());
    EXPECT_EQ(line->board[1][1], (SceneLine::Ball{ObjectLine::statusMax, 2}));
    EXPECT_EQ(line->status, SceneLine::statusShowItem);
    EXPECT_EQ(line->findBoardMismatch(), "");
}

TEST_F(SceneLineMove, AMoveOfDStepsLandsAfterDTimesSixFrames) {
    struct Case {
        // The target and the length of the shortest way to it. On an open board that is column
        // plus row, so (7, 7) takes 14 steps or 84 frames, and the ball must still be moving after
        // 83.
        int column, row, steps;
    };
    for (Case c : {Case{1, 0, 1}, Case{0, 3, 3}, Case{7, 7, 14}}) {
        SCOPED_TRACE(c.steps);
        // The landing before this one left the ball at another cell, so each case needs it put
        // back at the start.
        setBoard({"........", "........", "........", "........", "........", "........",
                  "........", "2......."});
        moveBall(0, 0, c.column, c.row);
        ASSERT_EQ(line->numWay, c.steps);
        step(6 * c.steps - 1);
        EXPECT_EQ(line->status, SceneLine::statusMove);
        step(1);
        EXPECT_EQ(line->status, SceneLine::statusShowItem) << "lands as it reaches the target";
        EXPECT_EQ(line->board[c.column][c.row].statusItem, ObjectLine::statusMax);
    }
}

TEST_F(SceneLineMove, TheMovingBallLeavesAFadingGhostEveryThreeFrames) {
    const float aniBefore = line->timeAni;
    moveBall(0, 0, 0, 2);
    // The moving ball shows the same picture, so the z-order is what sets the ghosts apart from
    // it.
    EXPECT_EQ(countChildren("pop/3.png", 4), 0);
    step(2);
    EXPECT_EQ(countChildren("pop/3.png", 4), 0);
    step(1);
    ASSERT_EQ(countChildren("pop/3.png", 4), 1);
    engine::Node* ghost = nullptr;
    for (const auto& child : line->getChildren()) {
        if (child->getLocalZOrder() == 4) {
            // A plain pointer to a child the scene holds. It is used for just one more frame, well
            // within the ghost's life.
            ghost = child.get();
        }
    }
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getOpacity(), 150);
    step(1);
    EXPECT_LT(ghost->getOpacity(), 150) << "fading";
    // Twelve frames of moving make four ghosts; each lives 0.2 s.
    step(8);
    EXPECT_FALSE(line->itemMove->isVisible());
    EXPECT_EQ(countChildren("pop/3.png", 4), 3);
    // One frame more than the twelve that make up 0.2 s, so even the youngest ghost is gone.
    step(13);
    EXPECT_EQ(countChildren("pop/3.png", 4), 0);
    EXPECT_GT(line->timeAni, aniBefore) << "kept between moves, never reset";
}

} // namespace
