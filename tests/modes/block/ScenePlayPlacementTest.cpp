// Placing a piece: what it scores and sounds like, how the completed lines
// go (the wave from the drop cell), where the floating points show, and how
// the shown score and the best follow.
#include "support/BlockSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Every test starts a scene, sets a tray piece by hand, on a prepared board where one is needed,
// drops it and reads the scene's fields and nodes. The drop itself settles the score and empties
// the cleared cells; labels, break-ups and the shown score then advance with step(), at 60 frames
// a second.
class ScenePlayPlacement : public testsupport::BlockSceneFixture {};

// A free row of ten cells. In a board '.' is a free cell and a digit is a colour; the last string
// is row 0.
const std::string kEmpty = "..........";

struct ScoreCase {
    const char* what;
    std::vector<std::string> board; // top row first
    int shape;
    // Where the piece's anchor goes; the other cells of the shape lie around it.
    Vec2 drop;
    int points;
    const char* sound;
    // Counted right after the drop with no frame in between, so cleared cells must already be
    // gone.
    int cellsLeft;
};

TEST_F(ScenePlayPlacement, ScoresTheCellsOrTheLinesWithTheirSound) {
    const std::string rowGap0 = ".111111111";
    const std::string rowGap9 = "222222222.";
    // Without a completed line a placement pays 10 a cell, so four cells make 40. The line cases
    // follow 100 * n * (n + 1) / 2: two lines pay 300 whether they cross or not, five pay 1500,
    // and the piece's own cells add nothing. In the last case the piece fills column 9 in rows 0
    // to 4, and the lone 4 in row 5 is the one cell left.
    const ScoreCase cases[] = {
        {"four cells, nothing completed",
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
         10,
         {3, 5},
         40,
         "raw/sound_down.mp3",
         4},
        {"a row and a column crossing in the drop cell",
         {"3.........", "3.........", "3.........", "3.........", "3.........", "3.........",
          "3.........", "3.........", "3.........", rowGap0},
         0,
         {0, 0},
         300,
         "raw/sound_eat0.mp3",
         0},
        {"two rows",
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, rowGap9, rowGap9},
         2,
         {9, 1},
         300,
         "raw/sound_eat0.mp3",
         0},
        {"five rows",
         {kEmpty, kEmpty, kEmpty, kEmpty, "4.........", rowGap9, rowGap9, rowGap9, rowGap9,
          rowGap9},
         35,
         {9, 2},
         1500,
         "raw/sound_eat0.mp3",
         1},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        start(0);
        setBoard(c.board);
        setPiece(0, c.shape, 2);
        // Drops what was recorded while the scene was set up, so that just the drop's sound is
        // counted below.
        journal.take();
        dropOn(0, c.drop);
        EXPECT_EQ(play->score, c.points);
        EXPECT_EQ(visibleCells(), c.cellsLeft);
        auto sounds = testsupport::soundFiles(journal);
        // Guards the sounds[0] below. A failed ASSERT leaves the whole test, so the cases after it
        // do not run.
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], c.sound);
        EXPECT_EQ(labelsStartingWith("+" + std::to_string(c.points)).size(), 1u);
    }
}

TEST_F(ScenePlayPlacement, ClearedCellsBreakUpInAWaveFromTheDropCell) {
    start(0);
    setBoard({"3.........", "3.........", "3.........", "3.........", "3.........", "3.........",
              "3.........", "3.........", "3.........", ".111111111"});
    setPiece(0, 0, 2);
    dropOn(0, {0, 0});
    ASSERT_EQ(play->score, 300);
    EXPECT_EQ(visibleCells(), 0) << "every cleared cell is empty at once";

    // Frames until the break-up shows: 0.05 s per step of Manhattan distance.
    struct Wave {
        Vec2 cell;
        int frames;
    };
    // One step of distance is 3 frames: (0, 7) is 7 steps away and shows at 7 * 3 = 21. The drop
    // cell has no delay and shows in the first frame. (9, 0) and (0, 9) tie at 27, since the wave
    // runs along the row and the column alike.
    const Wave waves[] = {{{0, 0}, 1}, {{1, 0}, 3}, {{0, 7}, 21}, {{9, 0}, 27}, {{0, 9}, 27}};
    // 0 stands for not seen yet, which is why the frames count from 1. A cell that never breaks up
    // keeps 0 and fails the comparison.
    int seen[5] = {};
    for (int frame = 1; frame <= 28; ++frame) {
        step();
        for (int i = 0; i < 5; ++i) {
            const Vec2 cell = waves[i].cell;
            if (!seen[i] && play->arrItems[int(cell.x)][int(cell.y)]->spriteDead) {
                seen[i] = frame;
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i], waves[i].frames) << waves[i].cell.x << ", " << waves[i].cell.y;
    }
    // (1, 1) is 2 steps from the drop cell, so it would have broken up by frame 6 if distance
    // alone decided.
    EXPECT_EQ(play->arrItems[1][1]->spriteDead, nullptr) << "not on a cleared line";
}

TEST_F(ScenePlayPlacement, TheFloatingPointsStayWithin150To650) {
    struct Case {
        float fingerX;
        float labelX;
    };
    // One finger left of the range, one right of it and one inside, which keeps its x.
    const Case cases[] = {{40, 150}, {700, 650}, {350, 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fingerX);
        start(0);
        setPiece(0, 0, 1);
        // The piece hangs 264 above the finger, so 476 + 264 = 740, the centre of row 5 (410 + 5 *
        // 66).
        Vec2 finger(c.fingerX, 476);
        touchDown(ObjectMoves::slotPosition(0));
        touchUp(finger);
        ASSERT_EQ(play->score, 10) << "placed in row 5";
        EXPECT_EQ(play->pointBonus, Vec2(c.labelX, 476));
        auto labels = labelsStartingWith("+10");
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* label = labels[0];
        // The label stands 400 above pointBonus, which keeps the finger's own height.
        EXPECT_EQ(label->getPosition(), Vec2(c.labelX, 876));
        EXPECT_FLOAT_EQ(label->getScale(), 0.1f);
        EXPECT_EQ(label->getLocalZOrder(), 3);
        // Growing takes 18 frames (0.3 s); the rise of 100 takes 30 more (0.5 s).
        step(18);
        EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
        EXPECT_EQ(label->getPosition(), Vec2(c.labelX, 876)) << "rises only once grown";
        // 29 of the 30 rising frames: 876 + 100 * 29 / 30 = 972.67, one frame short of 976.
        step(29);
        EXPECT_EQ(label->getPositionX(), c.labelX);
        EXPECT_NEAR(label->getPositionY(), 976 - 100.0f / 30, 0.01f);
        step(1);
        EXPECT_TRUE(labelsStartingWith("+10").empty()) << "gone on reaching its top after 0.8 s";
    }
}

TEST_F(ScenePlayPlacement, TheTimeRewardLabelIsPlacedBeforeTheClamping) {
    start(2);
    setBoard({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "222222222.",
              "222222222."});
    setPiece(0, 2, 0);
    Vec2 finger = fingerFor({9, 1});
    dropOn(0, {9, 1});
    ASSERT_EQ(play->score, 300);
    auto reward = labelsStartingWith("+ 10s");
    ASSERT_EQ(reward.size(), 1u);
    // Column 9 is centred at x = 681, beyond the limit of 650, so the two labels differ in x as
    // well as in height.
    EXPECT_EQ(reward[0]->getPosition(), Vec2(finger.x, finger.y + 500));
    EXPECT_EQ(reward[0]->getLocalZOrder(), 4);
    EXPECT_FLOAT_EQ(reward[0]->getScale(), 0.01f);
    EXPECT_EQ(labelsStartingWith("+300")[0]->getPosition(), Vec2(650, finger.y + 400));
}

TEST_F(ScenePlayPlacement, TheShownScoreRollsTenAFrameAndTheBestJumps) {
    start(0);
    // The best has to start below 300, or its jump would not show.
    ASSERT_EQ(play->scoreMax, 30);
    setBoard({kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "222222222.",
              "222222222."});
    setPiece(0, 2, 0);
    dropOn(0, {9, 1});
    ASSERT_EQ(play->score, 300);
    EXPECT_EQ(play->scoreShow, 0);
    step();
    EXPECT_EQ(play->scoreShow, 10);
    // The best is measured against the real score, not the rolling one, which is still at 10.
    EXPECT_EQ(play->scoreMax, 300) << "the best follows in the first frame";
    EXPECT_EQ(play->labelScoreMax->getString(), "300");
    // 1 + 28 + 1 frames: 300 points at 10 a frame take 30.
    step(28);
    EXPECT_EQ(play->scoreShow, 290);
    step();
    EXPECT_EQ(play->scoreShow, 300);
    EXPECT_EQ(play->labelScore->getString(), "300");
    step(5);
    EXPECT_EQ(play->scoreShow, 300) << "stops on the score";
}

TEST_F(ScenePlayPlacement, ReleasingWhereThePieceDoesNotFitSendsItBack) {
    start(0);
    setBoard(
        {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, "0000000000"});
    setPiece(1, 9, 3);
    journal.take();
    dropOn(1, {4, 0});
    EXPECT_EQ(play->score, 0);
    EXPECT_EQ(visibleCells(), 10);
    EXPECT_TRUE(play->arrItemTouch[1]->isVisible());
    // Comparing the whole list also rules out a placement sound.
    EXPECT_EQ(testsupport::soundFiles(journal), std::vector<std::string>{"raw/sound_back.mp3"});
    // The piece needs 0.3 s to get back to its slot and tray size.
    step(18);
    EXPECT_EQ(play->arrItemTouch[1]->getPosition(), ObjectMoves::slotPosition(1));
    EXPECT_FLOAT_EQ(play->arrItemTouch[1]->getScale(), ObjectMoves::scaleTray);
}

} // namespace
