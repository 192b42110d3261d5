// The block scene with the shared overlays: what the pause holds and what it
// lets run, the guards of the tutorial and the lose sequence on the pause
// button and the back key, and the way into the game-over overlay.
#include "engine/core/EventDispatcher.h"
#include "support/BlockSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ScenePlayPause : public testsupport::BlockSceneFixture {
protected:
    // Only the key's release is sent, and through the dispatcher, so the scene's own listener and
    // its guards decide what happens.
    void backKey() { director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back); }
};

TEST_F(ScenePlayPause, ThePauseHoldsOnlyTheClockOfMode2) {
    start(2);
    step(30);
    // Read before dropOn, so the equality below also relies on dropOn running no frames. The 30
    // frames leave the count at about half a second.
    const float timeCount = play->timeCount;
    setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "111111111."});
    setPiece(0, 0, 2);
    dropOn(0, {9, 0});
    ASSERT_EQ(play->score, 100);

    // The button's own touch handling is the menu's; its call-back is this.
    play->buttonPause();
    ASSERT_TRUE(play->layerPause->isVisible());
    const float advert = play->timeAdmod;
    step(120);
    EXPECT_FLOAT_EQ(play->timePlay, 65) << "60 and the reward, no tick while paused";
    EXPECT_FLOAT_EQ(play->timeCount, timeCount);
    EXPECT_EQ(play->scoreShow, 100) << "the score rolls on";
    EXPECT_NEAR(play->timeAdmod, advert + 2.0f, 0.01f) << "the advert clock runs on";
    EXPECT_EQ(play->arrItems[0][0]->spriteDead, nullptr) << "break-up effects ran to their end";

    // A touch anywhere closes the panel and is used for nothing else.
    touchDown(ObjectMoves::slotPosition(0));
    EXPECT_EQ(ScenePlay::idTouch, -1);
    touchUp(ObjectMoves::slotPosition(0));
    step(18);
    ASSERT_FALSE(play->layerPause->isVisible());
    // The half second held over the pause and these 50 frames make more than one second but less
    // than two, so one tick takes 65 to 64.
    step(50);
    EXPECT_FLOAT_EQ(play->timePlay, 64) << "resumed from the same point";
}

TEST_F(ScenePlayPause, AReleaseWhilePausedPutsThePieceBackAtOnce) {
    start(0);
    const std::string e = "..........";
    // The fifth string is row 5, with its only hole at (4, 5). The held piece would fit there and
    // complete the row, so it is the pause that keeps it from being placed.
    setBoard({e, e, e, e, "1111.11111", e, e, e, e, e});
    setPiece(1, 0, 2);
    touchDown(ObjectMoves::slotPosition(1));
    touchMove(fingerFor({4, 5}));
    ASSERT_EQ(play->arrItems[0][5]->getFileName(), "newimg/3.png") << "the row is previewed";
    backKey();
    ASSERT_TRUE(play->layerPause->isVisible());
    journal.take();
    touchUp(fingerFor({4, 5}));
    EXPECT_EQ(visibleCells(), 9);
    const ObjectMoves* piece = play->arrItemTouch[1];
    EXPECT_EQ(piece->getPosition(), ObjectMoves::slotPosition(1));
    EXPECT_FLOAT_EQ(piece->getScale(), ObjectMoves::scaleTray);
    EXPECT_FALSE(play->arrItemShadow[1]->isVisible());
    EXPECT_EQ(play->arrItems[0][5]->getFileName(), "newimg/2.png") << "the preview is gone";
    // The whole list has to match, so a sound from a placement or a completed line would fail here
    // as well.
    EXPECT_EQ(testsupport::soundFiles(journal), std::vector<std::string>{"raw/sound_back.mp3"});
}

TEST_F(ScenePlayPause, ATouchThatClosesThePauseSendsHomeAPieceAnotherFingerHolds) {
    start(0);
    // The second argument tells the fingers apart: finger 0 keeps holding the piece over (4, 4)
    // while finger 1 closes the panel.
    touchDown(ObjectMoves::slotPosition(1), 0);
    touchMove(fingerFor({4, 4}), 0);
    ASSERT_TRUE(play->arrItemShadow[1]->isVisible());
    play->buttonPause();
    ASSERT_TRUE(play->layerPause->isVisible());
    touchDown({100, 900}, 1);
    // -1 means that no piece is being dragged. The drag has to end here, or the later release of
    // finger 0 would place the piece on the empty board.
    EXPECT_EQ(ScenePlay::idTouch, -1);
    const ObjectMoves* piece = play->arrItemTouch[1];
    EXPECT_EQ(piece->getPosition(), ObjectMoves::slotPosition(1));
    EXPECT_FLOAT_EQ(piece->getScale(), ObjectMoves::scaleTray);
    EXPECT_FALSE(play->arrItemShadow[1]->isVisible());
    step(20);
    touchUp(fingerFor({4, 4}), 0);
    EXPECT_EQ(visibleCells(), 0) << "the first finger no longer drags";
}

TEST_F(ScenePlayPause, TheTutorialAndTheLoseSequenceKeepThePauseShut) {
    start(0, true);
    // Empties the journal of what the start wrote, so that a click found below can only come from
    // the two attempts.
    journal.take();
    play->buttonPause();
    backKey();
    EXPECT_FALSE(play->layerPause->isVisible());
    EXPECT_TRUE(testsupport::soundFiles(journal).empty()) << "not even a click";

    start(0);
    // Each empty place is a single hole and shape 7 needs more than one cell, so the touch below
    // finds no move and starts the lose sequence.
    setBoard({"000000000.", "0000000.00", "00000.0000", "000.000000", "0.00000000", "00000000.0",
              "000000.000", "0000.00000", "00.0000000", ".00000000."});
    for (int s = 0; s < 3; ++s) {
        setPiece(s, 7, s);
    }
    touchDown({384, 1100});
    touchUp({384, 1100});
    ASSERT_TRUE(play->isGameLose);
    journal.take();
    backKey();
    EXPECT_FALSE(play->layerPause->isVisible()) << "the back key waits for the overlay";
    // The pause button too: opened here, its home button would leave before
    // the game-over overlay stores the new best.
    play->buttonPause();
    EXPECT_FALSE(play->layerPause->isVisible()) << "the pause button waits for the overlay";
    EXPECT_TRUE(testsupport::soundFiles(journal).empty()) << "not even a click";
}

TEST_F(ScenePlayPause, TheLoseSequenceEndsInTheGameOverOverlayThatStoresTheBest) {
    start(1);
    setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "111111111."});
    setPiece(0, 0, 2);
    dropOn(0, {9, 0});
    step(30);
    // Replaces only the board: the 100 points from the cleared row stay and become the best score
    // checked below.
    setBoard({"000000000.", "0000000.00", "00000.0000", "000.000000", "0.00000000", "00000000.0",
              "000000.000", "0000.00000", "00.0000000", ".00000000."});
    for (int s = 0; s < 3; ++s) {
        setPiece(s, 7, s);
    }
    journal.take();
    touchDown({384, 1100});
    ASSERT_TRUE(play->isGameLose);
    // 3.5 s are 210 frames, so the overlay must be missing at 209 and present one frame later.
    step(209);
    EXPECT_EQ(play->layerGameOver, nullptr);
    step(1);
    ASSERT_NE(play->layerGameOver, nullptr) << "after 0.8 + 2.5 + 0.2 s";
    EXPECT_TRUE(play->layerDim->isVisible());
    // The default of 0 would come back if nothing had been stored, so 100 shows that the value was
    // written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("aaa1", 0), 100);
    int submits = 0;
    for (const auto& e : journal.take({"host"})) {
        if (e["method"] == "submitScore") {
            // Checks the arguments of each submission; with none at all this line is not reached,
            // and the count after the loop is what fails.
            EXPECT_EQ(e["args"], nlohmann::json({1, 100}));
            ++submits;
        }
    }
    EXPECT_EQ(submits, 1);
}

} // namespace
