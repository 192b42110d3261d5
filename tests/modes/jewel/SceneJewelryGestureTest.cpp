// The gestures on the falling piece: taps cycle it, sideways drags shift it
// a column per 80 pixels, a downward drag drops it; and the fingers that
// must not steer it: one under the veil, one left over from the last piece,
// one that is not the followed finger.
#include "support/JewelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kBack;

class SceneJewelryGesture : public testsupport::JewelSceneFixture {
protected:
    // A drag from `from` by `dx` in moves of 10 pixels, not lifted.
    void dragBy(engine::Vec2 from, float dx, int id = 0) {
        touchDown(from, id);
        const float sign = dx < 0 ? -1.0f : 1.0f;
        for (float done = 10; done <= dx * sign; done += 10) {
            touchMove({from.x + sign * done, from.y}, id);
        }
    }
};

TEST_F(SceneJewelryGesture, ATapWithinTenPixelsCyclesThePieceWithTheBackSound) {
    struct Case {
        engine::Vec2 end;
        bool cycles;
    };
    const Case cases[] = {
        {{384, 600}, true},  {{394, 590}, true},  {{374, 610}, true},
        {{395, 600}, false}, {{384, 589}, false}, {{300, 600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.end.x) + ", " + std::to_string(c.end.y));
        start();
        touchDown({384, 600});
        touchUp(c.end);
        EXPECT_EQ(jewel->idTouch, -1);
        if (c.cycles) {
            EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{2, 5, 0}));
            EXPECT_EQ(sounds(), std::vector<std::string>{kBack});
        } else {
            EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
            EXPECT_EQ(sounds(), std::vector<std::string>{});
        }
    }
}

// Dropping, settling and vanishing follow no finger: a tap then does nothing,
// and a finger that went down before only loses its hold.
TEST_F(SceneJewelryGesture, ATapOutsideTheFreeFallDoesNothing) {
    for (int status :
         {SceneJewelry::statusFast, SceneJewelry::statusDown, SceneJewelry::statusEat}) {
        SCOPED_TRACE(status);
        start();
        jewel->status = status;
        tap({384, 600});
        EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
        EXPECT_EQ(sounds(), std::vector<std::string>{});

        start();
        touchDown({384, 600});
        EXPECT_EQ(jewel->idTouch, 0);
        jewel->status = status;
        touchUp({384, 600});
        EXPECT_EQ(jewel->idTouch, -1);
        EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
        EXPECT_EQ(sounds(), std::vector<std::string>{});
    }
}

TEST_F(SceneJewelryGesture, ADownwardDragOfMoreThanEightyPixelsDropsThePiece) {
    start();
    touchDown({384, 600});
    touchMove({384, 520});
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch) << "80 pixels are not enough";
    touchMove({384, 519});
    EXPECT_EQ(jewel->status, SceneJewelry::statusFast);
    EXPECT_EQ(jewel->idTouch, -1);
    EXPECT_FLOAT_EQ(jewel->timeStatus, 0.0f);
    touchMove({600, 400});
    touchUp({600, 400});
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

TEST_F(SceneJewelryGesture, ADownwardDragAfterASidewaysStepDoesNotDrop) {
    start();
    touchDown({384, 600});
    touchMove({465, 600});
    EXPECT_EQ(piece(), (BoardPoint{4, 10}));
    EXPECT_TRUE(jewel->isMoveSide);
    touchMove({465, 400});
    touchUp({465, 400});
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    step(61);
    EXPECT_EQ(piece(), (BoardPoint{4, 9})) << "it keeps falling a row a second";
}

TEST_F(SceneJewelryGesture, ADragShiftsAColumnPerEightyPixelsNeverThroughAJewelOrAWall) {
    struct Case {
        const char* what;
        std::vector<std::string> well;
        BoardPoint from;
        float dx;
        BoardPoint to;
        float reference; // pointTouchLast.x after the drag
    };
    const std::vector<std::string> empty;
    const std::vector<std::string> columnFour{"....1...", "....0...", "....1..."};
    const Case cases[] = {
        {"two columns in 200 pixels", empty, {3, 3}, 200, {5, 3}, 460},
        {"two to the left", empty, {3, 3}, -200, {1, 3}, 140},
        {"blocked by a jewel", columnFour, {2, 3}, 200, {3, 3}, 460},
        {"over the jewel", columnFour, {2, 4}, 200, {4, 4}, 460},
        {"the right wall", empty, {6, 5}, 200, {7, 5}, 460},
        {"the left wall", empty, {0, 5}, -200, {0, 5}, 140},
        {"80 pixels are not a step", empty, {3, 3}, 80, {3, 3}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        setWell(c.well);
        setPiece(c.from, {2, 3, 5});
        dragBy({300, 600}, c.dx);
        EXPECT_EQ(piece(), c.to);
        EXPECT_FLOAT_EQ(jewel->pointTouchLast.x, c.reference);
        EXPECT_FLOAT_EQ(jewel->pointTouchLast.y, 600);
        touchUp({300 + c.dx, 600});
    }
}

TEST_F(SceneJewelryGesture, ANewPieceCannotShiftUntilItHasFallenARow) {
    start();
    setPiece({6, 1}, {3, 4, 5});
    stepUntilLanded();
    ASSERT_EQ(piece(), SceneJewelry::pointEnter);
    dragBy({300, 600}, 100);
    touchUp({400, 600});
    EXPECT_EQ(piece(), SceneJewelry::pointEnter);
    step(61);
    dragBy({300, 600}, 100);
    touchUp({400, 600});
    EXPECT_EQ(piece(), (BoardPoint{4, 10}));
}

TEST_F(SceneJewelryGesture, OnlyTheFollowedFingerSteers) {
    start();
    touchDown({300, 600}, 1);
    dragBy({300, 600}, 100, 2);
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    touchUp({300, 600}, 2);
    touchMove({390, 600}, 1);
    EXPECT_EQ(piece(), (BoardPoint{4, 10}));
}

// The veil guard: under the pause panel no shift, cycle or drop; a finger
// that was down when the panel came stays cancelled after it has gone.
TEST_F(SceneJewelryGesture, NoGestureActsWhileTheVeilIsUp) {
    start();
    jewel->displayGamePause();
    events();
    tap({384, 600});
    dragBy({300, 600}, 100);
    touchUp({400, 600});
    touchDown({384, 600});
    touchMove({384, 400});
    touchUp({384, 400});
    EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    EXPECT_EQ(sounds(), std::vector<std::string>{});

    jewel->hiddenPause();
    step(30);
    ASSERT_FALSE(jewel->layerDim->isVisible());
    touchDown({300, 600});
    jewel->displayGamePause();
    EXPECT_EQ(jewel->idTouch, -1);
    jewel->hiddenPause();
    step(30);
    touchMove({400, 600});
    touchUp({300, 600});
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
}

// A finger held still while its piece lands is not the next piece's finger:
// neither its drag nor its lifting on the spot does anything to that piece.
TEST_F(SceneJewelryGesture, AFingerHeldThroughALandingDoesNotSteerTheNextPiece) {
    start();
    setPiece({6, 1}, {3, 4, 5});
    touchDown({300, 600});
    stepUntilLanded();
    ASSERT_EQ(piece(), SceneJewelry::pointEnter);
    EXPECT_EQ(jewel->idTouch, -1);
    const PieceColours colours = jewel->jewelMove->arrColor;
    sounds();
    step(61);
    touchMove({390, 600});
    touchMove({300, 600});
    touchUp({300, 600});
    EXPECT_EQ(piece(), (BoardPoint{3, 10}));
    EXPECT_EQ(jewel->jewelMove->arrColor, colours);
    EXPECT_EQ(sounds(), std::vector<std::string>{});
}

} // namespace
