// The falling piece: its pace, the fast drop, the landing that writes it
// into the well once, the next piece and the end of the game.
#include "support/JewelSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::kBack;

class SceneJewelryFall : public testsupport::JewelSceneFixture {};

// 60 frames of 1/60 s add up to a hair under a second in floats, so the
// first row takes 61 frames and every later one 60.
TEST_F(SceneJewelryFall, APieceFallsARowASecondAndLandsOnTheFloor) {
    start();
    step(60);
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    step(1);
    EXPECT_EQ(piece(), (BoardPoint{3, 9}));
    EXPECT_EQ(jewel->jewelMove->getPosition(), engine::Vec2(344, 920));
    step(59);
    EXPECT_EQ(piece(), (BoardPoint{3, 9}));
    step(1);
    EXPECT_EQ(piece(), (BoardPoint{3, 8}));
    // Down to row 1 and one more step to land: 61 + 9 x 60 frames in all.
    step(7 * 60);
    EXPECT_EQ(piece(), (BoardPoint{3, 1}));
    step(59);
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    step(1);
    EXPECT_EQ(well()[9], "...5....");
    EXPECT_EQ(well()[10], "...2....");
    EXPECT_EQ(well()[11], "...0....");
    EXPECT_EQ(sounds(), std::vector<std::string>{kBack});
}

// A landing that matches nothing brings the preview's colours in at
// (3, 11), with its top jewel above the well, and draws a new preview.
TEST_F(SceneJewelryFall, ALandingWithoutAMatchBringsTheNextPieceAtOnce) {
    start();
    const PieceColours next = jewel->jewelNext->arrColor;
    setPiece({6, 1}, {3, 4, 5});
    int frames = stepUntilLanded();
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    EXPECT_FLOAT_EQ(jewel->timeStatus, 0.0f);
    EXPECT_TRUE(jewel->jewelMove->isVisible());
    EXPECT_EQ(jewel->jewelMove->arrColor, next);
    EXPECT_EQ(jewel->jewelMove->getPosition(), engine::Vec2(344, 1080));
    EXPECT_EQ(mismatch(), "");
    EXPECT_NE(jewel->jewelNext->arrColor, next);
    EXPECT_EQ(well()[11], "......3.");
    // Its clock starts again: the first row takes 61 frames.
    step(60);
    EXPECT_EQ(piece(), SceneJewelry::pointEnter);
    step(1);
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
}

// The drop steps every 0.03 s: at frames 2, 4, 6, 8, 9, 11 ... of 1/60 s.
TEST_F(SceneJewelryFall, ADropFallsARowEveryThreeHundredthsOfASecond) {
    start();
    jewel->sendStatusFast();
    const int rows[] = {10, 10, 9, 9, 8, 8, 7, 7, 6, 5, 5, 4};
    for (int frame = 0; frame < 12; ++frame) {
        EXPECT_EQ(piece().row, rows[frame]) << "frame " << frame;
        step(1);
    }
    stepUntil([&] { return piece() == SceneJewelry::pointEnter; });
    EXPECT_EQ(well()[11], "...0....");
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch) << "the next piece falls freely";
}

TEST_F(SceneJewelryFall, ALandedPieceIsWrittenOnlyOnce) {
    start();
    setPiece({2, 5}, {1, 2, 3});
    jewel->loadShapeGame();
    EXPECT_FALSE(jewel->jewelMove->isVisible());
    jewel->jewelMove->arrColor = {4, 4, 4};
    jewel->jewelMove->pointMove = {5, 5};
    jewel->loadShapeGame();
    EXPECT_EQ(well(), (std::vector<std::string>{
                          "........",
                          "........",
                          "........",
                          "........",
                          "........",
                          "..3.....",
                          "..2.....",
                          "..1.....",
                          "........",
                          "........",
                          "........",
                          "........",
                      }));
    EXPECT_EQ(mismatch(), "");
}

// Not reachable by the rules (the game ends before a piece can land with
// its top above the well), so written directly: nothing outside the well.
TEST_F(SceneJewelryFall, APieceAboveTheWellWritesOnlyItsCellsInside) {
    start();
    setPiece({7, 11}, {1, 2, 3});
    jewel->loadShapeGame();
    EXPECT_EQ(well()[0], ".......2");
    EXPECT_EQ(well()[1], ".......1");
    setPiece({0, 12}, {4, 5, 0});
    jewel->loadShapeGame();
    EXPECT_EQ(well()[0], "4......2");
    EXPECT_EQ(mismatch(), "");
}

// Column 3 holds seven jewels; the piece lands on it with its top jewel in
// row 9, so the next piece has no room.
TEST_F(SceneJewelryFall, TheGameEndsWhenRowNineHoldsAJewelAsANewPieceEnters) {
    start();
    setWell({"...1....", "...0....", "...1....", "...0....", "...1....", "...0....", "...1...."});
    setPiece({3, 10}, {2, 3, 4});
    const PieceColours next = jewel->jewelNext->arrColor;
    stepUntilLanded();
    EXPECT_EQ(well()[2], "...4....");
    EXPECT_EQ(jewel->status, SceneJewelry::statusGameOver);
    EXPECT_NE(jewel->layerGameOver, nullptr);
    EXPECT_TRUE(jewel->jewelMove->isVisible());
    EXPECT_EQ(piece(), SceneJewelry::pointEnter);
    EXPECT_EQ(jewel->jewelMove->arrColor, next);
    std::vector<std::string> got = events({"sound", "host"});
    EXPECT_EQ(got.back(), "sound raw/sound_gameover.mp3");
    EXPECT_NE(std::find(got.begin(), got.end(), "host submitScore [6,30]"), got.end());
    // Nothing moves any more.
    step(600);
    EXPECT_EQ(piece(), SceneJewelry::pointEnter);
    EXPECT_EQ(jewel->status, SceneJewelry::statusGameOver);
}

TEST_F(SceneJewelryFall, AJewelInRowEightLeavesRoom) {
    start();
    setWell({"...1....", "...0....", "...1....", "...0....", "...1....", "...0...."});
    setPiece({3, 10}, {2, 3, 4});
    stepUntilLanded();
    EXPECT_EQ(well()[3], "...4....");
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    EXPECT_EQ(jewel->layerGameOver, nullptr);
}

} // namespace
