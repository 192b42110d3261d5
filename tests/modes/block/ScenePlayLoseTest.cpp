// Running out of moves: the test itself, the blinking tray, the sliding
// message with its timing, the refused touches, and a loss asked for twice
// in one release.
#include "support/BlockSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ScenePlayLose : public testsupport::BlockSceneFixture {};

// Every empty place is a single hole, so no piece of two or more cells fits,
// and no row or column is full. Row 0 and column 9 have two holes each, so
// filling (9, 0) completes nothing.
const std::vector<std::string> kHoles = {
    "000000000.", "0000000.00", "00000.0000", "000.000000", "0.00000000",
    "00000000.0", "000000.000", "0000.00000", "00.0000000", ".00000000.",
};

TEST_F(ScenePlayLose, TheOutOfMovesTestLooksAtEveryAnchorOfEveryVisiblePiece) {
    start(0);
    setBoard(kHoles);
    struct Case {
        const char* what;
        int shapes[3];
        bool visible[3];
        bool lost;
    };
    const Case cases[] = {
        {"only pieces of two or more cells", {1, 2, 9}, {true, true, true}, true},
        {"a single cell fits a hole", {1, 2, 0}, {true, true, true}, false},
        {"the single cell is not in the tray", {1, 2, 0}, {true, true, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int s = 0; s < 3; ++s) {
            setPiece(s, c.shapes[s], 1);
            play->arrItemTouch[s]->setVisible(c.visible[s]);
        }
        EXPECT_EQ(play->isLoseGame(), c.lost);
    }
    // A single hole at the board's last corner is found too.
    setBoard({"000000000.", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
              "0000000000", "0000000000", "0000000000", "0000000000"});
    setPiece(0, 0, 1);
    EXPECT_FALSE(play->isLoseGame());
}

TEST_F(ScenePlayLose, WithNoMoveLeftTheTrayBlinksAndTheMessageCrossesTheScreen) {
    start(0);
    setBoard(kHoles);
    for (int s = 0; s < 3; ++s) {
        setPiece(s, 1 + s, s);
    }
    journal.take();
    // Any touch runs the check first; this one hits no piece.
    touchDown({384, 1100});
    ASSERT_TRUE(play->isGameLose);
    EXPECT_EQ(play->typeLose, ScenePlay::loseOutOfMoves);
    auto messages = spritesShowing("img/text_outofmove.png");
    ASSERT_EQ(messages.size(), 1u);
    engine::Sprite* message = messages[0];
    EXPECT_EQ(message->getPosition(), Vec2(-400, 600));
    EXPECT_EQ(message->getLocalZOrder(), 6);

    engine::Node* cell = play->arrItemTouch[2]->getChildByTag(1);
    ASSERT_NE(cell, nullptr);
    step(12);
    EXPECT_EQ(cell->getOpacity(), 255);
    step(12);
    EXPECT_EQ(cell->getOpacity(), 0) << "0.2 s in, 0.2 s out";
    step(12);
    EXPECT_EQ(cell->getOpacity(), 255);

    step(12);
    EXPECT_EQ(message->getPosition(), Vec2(384, 600)) << "in after 0.8 s";
    step(149);
    EXPECT_EQ(message->getPosition(), Vec2(384, 600)) << "rests 2.5 s";
    step(12);
    EXPECT_GT(message->getPositionX(), 384);
    EXPECT_EQ(spritesShowing("img/text_outofmove.png").size(), 1u);
    step(1);
    EXPECT_TRUE(spritesShowing("img/text_outofmove.png").empty()) << "out after 3.5 s";
    EXPECT_EQ(play->spriteLose, nullptr);
}

TEST_F(ScenePlayLose, TouchesAreRefusedOnceTheLoseSequenceRuns) {
    start(0);
    setBoard(kHoles);
    for (int s = 0; s < 3; ++s) {
        setPiece(s, 7, s);
    }
    touchDown({384, 1100});
    touchUp({384, 1100});
    ASSERT_TRUE(play->isGameLose);
    touchDown(ObjectMoves::slotPosition(0));
    EXPECT_EQ(ScenePlay::idTouch, -1);
    EXPECT_FLOAT_EQ(play->arrItemTouch[0]->getScale(), ObjectMoves::scaleTray);
}

TEST_F(ScenePlayLose, APlacementThatLeavesNoMoveAndSetsOffABombLosesOnce) {
    start(1);
    // A bomb on its last step among single holes.
    std::vector<std::string> board = kHoles;
    board[4] = "0.000B0000";
    setBoard(board);
    play->arrItems[5][5]->numBomb = 1;
    setPiece(0, 0, 1);
    setPiece(1, 1, 1);
    setPiece(2, 2, 1);
    // The single cell fills the hole at (9, 0) and completes nothing; the
    // two-cell pieces left and the L dealt from the start state fit nowhere.
    dropOn(0, {9, 0});
    ASSERT_EQ(play->arrItemTouch[2]->getIndexShape(), 4);
    ASSERT_TRUE(play->isGameLose);
    EXPECT_EQ(play->typeLose, ScenePlay::loseOutOfMoves) << "the first reason stands";
    EXPECT_FALSE(play->arrItems[5][5]->isVisible()) << "the bomb went off all the same";
    std::vector<std::string> sounds = testsupport::soundFiles(journal);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "raw/sound_bomb_explo.mp3"), sounds.end());
    EXPECT_EQ(spritesShowing("img/text_outofmove.png").size(), 1u);
    EXPECT_TRUE(spritesShowing("img/text_explosion.png").empty()) << "one message";
}

} // namespace
