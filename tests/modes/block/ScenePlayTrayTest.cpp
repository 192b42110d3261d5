// The tray: the first deal and the refill with their draws, the drag with
// its snapped shadow and line preview, one finger at a time, and a drag
// dropped by a return from the background.
#include "support/BlockSceneFixture.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ScenePlayTray : public testsupport::BlockSceneFixture {
protected:
    struct Deal {
        int shape;
        int colour;
    };
    // The next `n` (shape, colour) pairs of a generator reset to its start,
    // after skipping `skipPairs` pairs. It moves the generator, so a test
    // takes them before the scene starts drawing.
    static std::vector<Deal> deals(int skipPairs, int n) {
        resetRandom();
        for (int i = 0; i < 2 * skipPairs; ++i) {
            lrand48();
        }
        std::vector<Deal> out;
        for (int i = 0; i < n; ++i) {
            int shape = static_cast<int>(lrand48() % 23);
            int colour = static_cast<int>(lrand48() % 5);
            out.push_back({shape, colour});
        }
        return out;
    }

    void expectPiece(const ObjectMoves* piece, Deal d) {
        EXPECT_EQ(piece->getIndexShape(), d.shape);
        EXPECT_EQ(piece->getIndexColor(), d.colour);
    }
};

TEST_F(ScenePlayTray, TheFirstDealDrawsShapeThenColourForEachSlot) {
    auto expected = deals(0, 3);
    start(0);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        const ObjectMoves* piece = play->arrItemTouch[slot];
        const ObjectMoves* shadow = play->arrItemShadow[slot];
        expectPiece(piece, expected[slot]);
        expectPiece(shadow, expected[slot]);
        EXPECT_LT(piece->getIndexShape(), 23);
        EXPECT_TRUE(piece->isVisible());
        EXPECT_FALSE(shadow->isVisible());
        EXPECT_EQ(piece->getPosition(), ObjectMoves::slotPosition(slot));
        EXPECT_FLOAT_EQ(piece->getScale(), 6.0f / 11.0f);
        EXPECT_EQ(piece->getLocalZOrder(), 4);
        EXPECT_EQ(shadow->getLocalZOrder(), 2);
        ASSERT_GT(shadow->getChildrenCount(), 0u);
        EXPECT_EQ(shadow->getChildByTag(0)->getOpacity(), 100);
        EXPECT_EQ(piece->getChildByTag(0)->getOpacity(), 255);
    }
    EXPECT_EQ(ObjectMoves::slotPosition(2), Vec2(564, 220));
}

TEST_F(ScenePlayTray, CellsOfAPieceLieOnTheBoardPitchAroundItsAnchor) {
    start(0);
    setPiece(0, 12, 4); // (1,1) (1,2) (2,2) (3,2)
    const ObjectMoves* piece = play->arrItemTouch[0];
    const Vec2 at[] = {{98, 98}, {98, 164}, {164, 164}, {230, 164}};
    ASSERT_EQ(piece->getChildrenCount(), 4u);
    for (int tag = 0; tag < 4; ++tag) {
        auto* cell = dynamic_cast<engine::Sprite*>(piece->getChildByTag(tag));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPosition(), at[tag]) << tag;
        EXPECT_EQ(cell->getFileName(), "newimg/5.png");
    }
}

TEST_F(ScenePlayTray, ARefillSlidesThePiecesLeftAndDealsIntoTheRightSlot) {
    struct Case {
        int playedSlot;
        // Slide seconds of each slot's piece, 0 for a piece that stays.
        float seconds[3];
    };
    const Case cases[] = {{0, {0.3f, 0.6f, 0.9f}}, {1, {0, 0.6f, 0.9f}}, {2, {0, 0, 0.9f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playedSlot);
        auto first = deals(0, 3);
        // A piece is dealt for every empty slot met, so the new piece is the
        // pair after the ones drawn for the slots before it.
        auto next = deals(3 + (2 - c.playedSlot), 1)[0];
        start(0);
        ObjectMoves* before[3] = {play->arrItemTouch[0], play->arrItemTouch[1],
                                  play->arrItemTouch[2]};
        Vec2 from[3];
        for (int s = 0; s < 3; ++s) {
            from[s] = s < 2 ? ObjectMoves::slotPosition(s + 1) : Vec2(744, 220);
        }
        dropOn(c.playedSlot, {4.0f, 4.0f + static_cast<float>(c.playedSlot)});
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            const ObjectMoves* piece = play->arrItemTouch[s];
            EXPECT_EQ(piece, before[s]) << "pieces keep their slots";
            Deal shown = s < c.playedSlot ? first[s] : s < 2 ? first[s + 1] : next;
            expectPiece(piece, shown);
            expectPiece(play->arrItemShadow[s], shown);
            if (c.seconds[s] > 0) {
                EXPECT_EQ(piece->getPosition(), from[s]);
            }
        }
        for (int frame = 1; frame <= 54; ++frame) {
            step();
            for (int s = 0; s < 3; ++s) {
                float t = c.seconds[s];
                if (t == 0) {
                    continue;
                }
                const ObjectMoves* piece = play->arrItemTouch[s];
                bool arrived = piece->getPosition() == ObjectMoves::slotPosition(s);
                EXPECT_EQ(arrived, frame >= static_cast<int>(t * 60 + 0.5f))
                    << "slot " << s << " frame " << frame;
            }
        }
    }
}

TEST_F(ScenePlayTray, TheShadowSnapsToFittingCellsAndPreviewsTheLinesItWouldComplete) {
    start(0);
    const std::string e = "..........";
    setBoard({e, e, e, e, e, e, e, e, e, "00000000.."});
    setPiece(0, 1, 3); // two cells side by side, anchor on the right one
    const ObjectMoves* piece = play->arrItemTouch[0];
    const ObjectMoves* shadow = play->arrItemShadow[0];
    auto rowImages = [&] {
        std::string images;
        for (int c = 0; c < 8; ++c) {
            images += play->arrItems[c][0]->getFileName().substr(7, 1);
        }
        return images;
    };

    touchDown({210, 230});
    EXPECT_EQ(ScenePlay::idTouch, 0);
    EXPECT_EQ(play->indexTouch, 0);
    EXPECT_EQ(piece->getPosition(), Vec2(210, 494)) << "264 above the finger";
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    EXPECT_FALSE(shadow->isVisible());

    touchMove(fingerFor({9, 0}));
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(shadow->getPosition(), Vec2(681, 410));
    EXPECT_FLOAT_EQ(shadow->getScale(), 1.0f);
    EXPECT_EQ(play->pointStop, Vec2(9, 0));
    EXPECT_EQ(rowImages(), "44444444") << "the row it would complete takes its colour";

    // Within the same cell nothing is redone: a skin put back by hand stays.
    play->arrItems[0][0]->statusNornal();
    touchMove(fingerFor({9, 0}) + Vec2(20, 20));
    EXPECT_EQ(rowImages(), "14444444");

    touchMove(fingerFor({0, 0}));
    EXPECT_FALSE(shadow->isVisible()) << "an occupied cell";
    EXPECT_EQ(rowImages(), "11111111");
    EXPECT_EQ(play->pointStop, Vec2(9, 0)) << "kept from the last fit";

    touchMove(fingerFor({5, 5}));
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_EQ(shadow->getPosition(), Vec2(417, 740));
    EXPECT_EQ(rowImages(), "11111111") << "nothing completed there";

    touchMove({-12, fingerFor({5, 5}).y});
    EXPECT_FALSE(shadow->isVisible()) << "anchor in column -1";

    // Let go over an occupied cell; the next drag shows the shadow again on
    // the cell where this one last fitted.
    touchMove(fingerFor({5, 5}));
    touchUp(fingerFor({0, 0}));
    EXPECT_EQ(ScenePlay::idTouch, -1);
    EXPECT_FALSE(shadow->isVisible());
    step(18);
    touchDown(ObjectMoves::slotPosition(0));
    touchMove(fingerFor({5, 5}));
    EXPECT_TRUE(shadow->isVisible());
}

TEST_F(ScenePlayTray, ASecondFingerCannotTakeAPieceDuringADrag) {
    start(0);
    touchDown(ObjectMoves::slotPosition(0), 0);
    touchDown(ObjectMoves::slotPosition(1), 1);
    EXPECT_EQ(ScenePlay::idTouch, 0);
    EXPECT_EQ(play->indexTouch, 0);
    EXPECT_EQ(play->arrItemTouch[1]->getPosition(), ObjectMoves::slotPosition(1));
    touchMove(fingerFor({4, 4}), 1);
    touchUp(fingerFor({4, 4}), 1);
    EXPECT_EQ(visibleCells(), 0);
    EXPECT_EQ(ScenePlay::idTouch, 0);

    // A touch that hits no piece is refused and changes nothing.
    touchUp(ObjectMoves::slotPosition(0), 0);
    touchDown({384, 60}, 2);
    EXPECT_EQ(ScenePlay::idTouch, -1);
}

TEST_F(ScenePlayTray, AReturnFromTheBackgroundDropsTheDragWithoutAPlacement) {
    start(0);
    const ObjectMoves* piece = play->arrItemTouch[2];
    touchDown(ObjectMoves::slotPosition(2));
    touchMove(fingerFor({4, 4}));
    ASSERT_TRUE(play->arrItemShadow[2]->isVisible());
    journal.take();

    ScenePlay::isResume = true;
    step();
    EXPECT_FALSE(ScenePlay::isResume);
    EXPECT_EQ(ScenePlay::idTouch, -1);
    EXPECT_EQ(piece->getPosition(), ObjectMoves::slotPosition(2));
    EXPECT_FLOAT_EQ(piece->getScale(), ObjectMoves::scaleTray);
    for (const ObjectMoves* shadow : play->arrItemShadow) {
        EXPECT_FALSE(shadow->isVisible());
    }

    touchMove(fingerFor({4, 4}));
    touchUp(fingerFor({4, 4}));
    EXPECT_EQ(visibleCells(), 0) << "the finger's release no longer places";
    EXPECT_EQ(piece->getPosition(), ObjectMoves::slotPosition(2));
    EXPECT_TRUE(testsupport::soundFiles(journal).empty());
}

} // namespace

namespace {

// The generator's state, left as it was.
std::array<unsigned short, 3> randomState() {
    unsigned short probe[3] = {0, 0, 0};
    unsigned short* was = seed48(probe);
    std::array<unsigned short, 3> state{was[0], was[1], was[2]};
    seed48(state.data());
    return state;
}

} // namespace

// A click on a tray piece (a press and release that never travel more than
// a few pixels) puts it back, by finger and by mouse alike: lifted above
// the click, it would land where nobody pointed. A drag still places, the
// mouse's with its own short lift.
TEST_F(ScenePlayTray, AClickPutsThePieceBackAndADragPlacesIt) {
    using engine::TouchSource;
    struct Case {
        const char* name;
        TouchSource source;
        Vec2 travel; // from the press to the release, through one move
        bool placed;
        float lift; // of the lifted piece above the touch
    };
    const float finger = ObjectMoves::liftAboveFinger;
    const float mouse = ObjectMoves::liftAbovePointer;
    const Case cases[] = {
        {"finger click", TouchSource::Finger, {0, 0}, false, finger},
        {"mouse click", TouchSource::Mouse, {0, 0}, false, mouse},
        {"finger shake", TouchSource::Finger, {6, -7}, false, finger},
        {"mouse shake", TouchSource::Mouse, {-8, 5}, false, mouse},
        {"finger drag", TouchSource::Finger, {66, 132}, true, finger},
        {"mouse drag", TouchSource::Mouse, {-66, 330}, true, mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(0);
        setPiece(1, 0, 2); // one cell, which fits wherever the release points
        const Vec2 from = ObjectMoves::slotPosition(1);
        const Vec2 to = from + c.travel;
        journal.take();
        const auto drawsBefore = randomState();

        touchDown(from, 0, c.source);
        EXPECT_EQ(play->arrItemTouch[1]->getPosition(), from + Vec2(0, c.lift));
        if (c.travel != Vec2(0, 0)) {
            touchMove(to);
            EXPECT_EQ(play->arrItemTouch[1]->getPosition(), to + Vec2(0, c.lift));
        }
        touchUp(to);
        step(30);

        const Vec2 cell = ObjectItems::referenceToMatrixPoint(to + Vec2(0, c.lift));
        EXPECT_EQ(visibleCells(), c.placed ? 1 : 0);
        if (c.placed) {
            EXPECT_TRUE(
                play->arrItems[static_cast<int>(cell.x)][static_cast<int>(cell.y)]->isVisible());
            continue;
        }
        EXPECT_EQ(play->score, 0);
        EXPECT_EQ(randomState(), drawsBefore) << "no refill, no deal";
        EXPECT_TRUE(play->arrItemTouch[1]->isVisible());
        EXPECT_EQ(play->arrItemTouch[1]->getPosition(), from);
        EXPECT_FLOAT_EQ(play->arrItemTouch[1]->getScale(), ObjectMoves::scaleTray);
        EXPECT_EQ(testsupport::soundFiles(journal), std::vector<std::string>{"raw/sound_back.mp3"});
    }
}
