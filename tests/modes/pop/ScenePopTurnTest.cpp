// The pop turn on laid-out boards: the tap, the group popping one cell a
// step by depth with its points and sounds, the combos, the falls and the
// columns closing toward the middle, with the waits between them counted to
// the frame; and the pause holding all of it.
#include "modes/pop/rules/CloseColumns.h"
#include "support/PopSceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Rows = std::vector<std::string>;

// Plays whole turns on boards written as rows of digits and compares colours, score, sounds and
// sprites at chosen frames. A tap moves the status from SelectItems to Destroy, then MoveDown,
// MoveCenter and back to SelectItems, and only SelectItems accepts the next tap. Each test starts
// a game, lays out its board before tapping and then steps the scene. Reading the sounds also
// empties their list, so each check sees only what played since the previous one.
class ScenePopTurn : public testsupport::PopSceneFixture {
protected:
    // The cells popped in each of the next `frames` frames, as "c,r".
    std::vector<std::string> popOrder(int frames) {
        std::vector<std::string> order;
        // The board is copied before the first step, so that a pop in the very first frame is
        // noticed too.
        ColourGrid before = pop->board;
        for (int f = 0; f < frames; ++f) {
            step(1);
            for (int c = 0; c < 10; ++c) {
                for (int r = 0; r < 10; ++r) {
                    // Falling cells also leave empty places behind, so only changes during Destroy
                    // count as pops. The scan goes by columns: two cells popped in one frame would
                    // be listed in scan order, so an expected order such as "1,1" before "0,0"
                    // also proves that they popped in separate frames.
                    if (before.at(c, r) != kEmpty && pop->board.at(c, r) == kEmpty &&
                        pop->status == ScenePop::Destroy) {
                        order.push_back(std::to_string(c) + "," + std::to_string(r));
                    }
                }
            }
            before = pop->board;
        }
        return order;
    }
};

TEST_F(ScenePopTurn, ATapOnAPairPopsItForTwentyPointsThenTheColumnsFallAndTheTurnEnds) {
    startPlaying();
    Rows rows = fullWithoutGroups();
    put(rows, 0, 0, '4');
    put(rows, 1, 0, '4');
    // A second pair, so that a move is left.
    put(rows, 8, 9, '5');
    put(rows, 9, 9, '5');
    setBoard(rows);

    // The tap does all the choosing at once: it tags the group with its depths, records the colour
    // and the deepest tag, and keeps the copy for undo. The frames after it only work through
    // these tags, and -1 marks a cell outside the group.
    tapCell(0, 0);
    EXPECT_EQ(pop->status, ScenePop::Destroy);
    EXPECT_TRUE(pop->isWait);
    EXPECT_EQ(pop->timeWaitMax, 0.3f);
    EXPECT_EQ(pop->pointTouch, Vec2(0, 0));
    EXPECT_EQ(pop->indexColorSelect, 4);
    EXPECT_EQ(pop->indexTickerMax, 1);
    EXPECT_EQ(pop->arrItems.at(0, 0)->getTag(), 0);
    EXPECT_EQ(pop->arrItems.at(1, 0)->getTag(), 1);
    EXPECT_EQ(pop->arrItems.at(2, 0)->getTag(), -1);
    EXPECT_TRUE(pop->arrItems.at(1, 0)->isVisit);
    EXPECT_TRUE(pop->gameBefore);

    // Frame by frame from the tap: the 0.3 s wait ends in frame 18; a pop
    // step every 0.06 s pops depth 0 (frame 22), steps to depth 1 (frame
    // 26), pops it (frame 29), steps to depth 2 (frame 33) and, finding
    // nothing deeper, ends in frame 36.
    int frame = 0;
    // Takes frame numbers counted from the tap, which must not decrease. Most events are checked
    // in the frame before and in the frame itself, so a shift by one frame in either direction
    // fails.
    auto runTo = [&](int last) {
        step(last - frame);
        frame = last;
    };
    // A pop step lasts 3.6 frames, so the steps fall at 21.6, 25.2, 28.8, 32.4 and 36, each
    // rounded up. The remainder of a step must be carried over: starting from zero each time would
    // take four frames a step and end in frame 38.
    runTo(21);
    EXPECT_EQ(pop->board.at(0, 0), 4);
    runTo(22);
    EXPECT_EQ(pop->board.at(0, 0), kEmpty);
    EXPECT_FALSE(pop->arrItems.at(0, 0)->isVisible());
    EXPECT_EQ(pop->score, 5);
    EXPECT_EQ(sounds(), Rows{"raw/sound_e1.mp3"});
    runTo(28);
    EXPECT_EQ(pop->board.at(1, 0), 4);
    EXPECT_EQ(pop->indexTicker, 1);
    runTo(29);
    EXPECT_EQ(pop->board.at(1, 0), kEmpty);
    // A group of n cells is worth 5 * n * n in total, paid out as 5 * (2k - 1) for the k-th cell:
    // 5, then 15, which makes 20.
    EXPECT_EQ(pop->score, 20);
    EXPECT_EQ(sounds(), Rows{"raw/sound_e2.mp3"});
    std::vector<engine::Label*> plus = labelsStartingWith("+");
    ASSERT_EQ(plus.size(), 2u);
    EXPECT_EQ(plus[0]->getString(), "+5");
    EXPECT_EQ(plus[0]->getPosition(), Vec2(51, 200));
    EXPECT_EQ(plus[1]->getString(), "+15");
    EXPECT_EQ(plus[1]->getPosition(), Vec2(125, 200));
    runTo(35);
    EXPECT_EQ(pop->status, ScenePop::Destroy);
    runTo(36);
    EXPECT_EQ(pop->status, ScenePop::MoveDown);
    EXPECT_EQ(pop->timeWaitMax, 0.5f);
    EXPECT_TRUE(spritesShowing("pop/ani1.png").empty()) << "no combo for two";
    EXPECT_EQ(pop->numFireWork, 0);

    // 0.5 s, then one fall a frame: nine in each of columns 0 and 1.
    runTo(66);
    EXPECT_EQ(pop->board.at(0, 0), kEmpty);
    runTo(67);
    EXPECT_EQ(pop->board.at(0, 0), 2) << "the cell above, in one move";
    EXPECT_EQ(pop->board.at(0, 1), kEmpty);
    // The cell object of the lower place takes over the colour and starts from the upper centre,
    // 200 + 74 = 274. The board is therefore already final for this cell while the picture is
    // still moving.
    EXPECT_EQ(pop->arrItems.at(0, 0)->getPosition(), Vec2(51, 274)) << "sliding from its place";
    runTo(84);
    EXPECT_EQ(pop->status, ScenePop::MoveDown);
    runTo(85);
    EXPECT_EQ(pop->status, ScenePop::MoveCenter);
    runTo(115);
    EXPECT_EQ(pop->status, ScenePop::MoveCenter);
    runTo(116);
    EXPECT_EQ(pop->status, ScenePop::SelectItems);
    EXPECT_EQ(mismatch(), "");
    EXPECT_EQ(pop->board.at(0, 9), kEmpty);
    EXPECT_EQ(pop->board.at(1, 9), kEmpty);
    EXPECT_EQ(sounds(), Rows{});
}

TEST_F(ScenePopTurn, CombosAtSixNineTwelveAndFifteenCells) {
    struct Case {
        int cells;
        int combo; // 0: none
        int score;
    };
    // The cases stand on both sides of the limits: 5 and 6, 8 and 9, 14 and 15. Each score is 5 *
    // n * n, for example 5 * 9 * 9 = 405.
    const Case cases[] = {
        {5, 0, 125},  {6, 1, 180},  {8, 1, 320},   {9, 2, 405},
        {12, 3, 720}, {14, 3, 980}, {15, 4, 1125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        startPlaying();
        // A snake of colour 5 along the bottom rows from (0, 0).
        Rows rows = fullWithoutGroups();
        // Cells from the eleventh on start again at column 0 of row 1, right above the tapped
        // cell, so the group stays connected.
        for (int i = 0; i < c.cells; ++i) {
            put(rows, i % 10, i / 10, '5');
        }
        setBoard(rows);
        tapCell(0, 0);
        // Stops in the very frame that leaves Destroy, when the combo has been given but none of
        // its fireworks has been used up.
        while (pop->status == ScenePop::Destroy) {
            step(1);
        }
        EXPECT_EQ(pop->score, c.score);
        Rows expected;
        for (int k = 1; k <= c.cells && k <= 14; ++k) {
            expected.push_back("raw/sound_e" + std::to_string(k) + ".mp3");
        }
        if (c.combo) {
            expected.push_back("raw/sound_combo" + std::to_string(c.combo) + ".mp3");
        }
        EXPECT_EQ(sounds(), expected) << "the fifteenth pop plays nothing";
        EXPECT_EQ(pop->numFireWork, 2 * c.combo);
        // Looks for all four words, so a group that earned a higher combo must not show the lower
        // ones as well.
        for (int a = 1; a <= 4; ++a) {
            std::string word = "pop/ani" + std::to_string(a) + ".png";
            ASSERT_EQ(spritesShowing(word).size(), a == c.combo ? 1u : 0u) << word;
        }
        if (!c.combo) {
            continue;
        }
        // The word grows, blinks three times and shrinks away in 2.6 s.
        engine::Sprite* word = spritesShowing("pop/ani" + std::to_string(c.combo) + ".png")[0];
        EXPECT_EQ(word->getPosition(), Vec2(384, 960));
        EXPECT_EQ(word->getLocalZOrder(), 3);
        EXPECT_EQ(word->getScale(), 0.01f);
        step(24);
        EXPECT_NEAR(word->getScale(), 1.0f, 1e-5);
        // 24 + 134 frames are a little over 2.6 s, which is 156 frames. The word is searched for
        // again by its file name, because the earlier pointer must not be used once the sprite may
        // be gone.
        step(134);
        EXPECT_EQ(spritesShowing("pop/ani" + std::to_string(c.combo) + ".png").size(), 0u);
    }
}

TEST_F(ScenePopTurn, ABoardOfOneColourPopsWholeForFiftyThousand) {
    startPlaying();
    setBoard(Rows(10, "3333333333"));
    tapCell(0, 0);
    // Depths start at 0, so 99 means a hundred different tags: the walk goes on from neighbour to
    // neighbour in one long path instead of spreading in rings.
    EXPECT_EQ(pop->indexTickerMax, 99) << "the walk reaches every cell at its own depth";
    while (pop->status == ScenePop::Destroy) {
        step(1);
    }
    // 5 * 100 * 100 = 50000. The group is far beyond fifteen cells but still gets the highest
    // combo only, 2 * 4 = 8 fireworks.
    EXPECT_EQ(pop->score, 50000);
    EXPECT_EQ(pop->numFireWork, 8);
}

// A group pops by its walk depths, and cells of one depth top row first,
// left to right.
TEST_F(ScenePopTurn, GroupsPopInTheOrderOfTheirDepthTags) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> group;
        std::pair<int, int> tapped;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"2 x 2 from its lower left",
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
         {0, 0},
         {"0,0", "1,0", "1,1", "0,1"}},
        {"a T: three at depth 1",
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {1, 0},
         {"1,0", "1,1", "0,0", "2,0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPlaying();
        Rows rows = fullWithoutGroups();
        for (auto [column, row] : c.group) {
            put(rows, column, row, '5');
        }
        setBoard(rows);
        tapCell(c.tapped.first, c.tapped.second);
        // Sixty frames are enough for the longest case: four depths need nine steps of 3.6 frames
        // after the 18 frames of waiting, about 51 in all.
        EXPECT_EQ(popOrder(60), c.order);
    }
}

TEST_F(ScenePopTurn, EmptiedColumnsCloseTowardTheMiddleEachHalfOnItsOwn) {
    // Covers the inner, outer and a middle column of both halves. At 0 and 9 nothing has to move,
    // as the emptied column is already the outermost.
    for (int column : {3, 0, 4, 6, 9, 5}) {
        SCOPED_TRACE(column);
        startPlaying();
        Rows rows = fullWithoutGroups();
        for (int r = 0; r < 10; ++r) {
            put(rows, column, r, '5');
        }
        // A pair left over in the other half keeps a move.
        int spare = column < 5 ? 8 : 1;
        put(rows, spare, 9, '5');
        put(rows, spare + 1, 9, '5');
        setBoard(rows);
        ColourGrid expected = pop->board;
        for (int r = 0; r < 10; ++r) {
            expected.at(column, r) = kEmpty;
        }
        // The expected board comes from the rule function itself, so this comparison shows that
        // the scene applies the rule. The check of the occupied columns below does not depend on
        // it: after column 3 empties, columns 0 to 2 move right and column 0 is left empty.
        closeColumnsToMiddle(expected);

        tapCell(column, 0);
        while (pop->status != ScenePop::MoveCenter) {
            step(1);
        }
        // The board is already closed in the frame that enters MoveCenter. The wait that follows
        // only gives the cells time to slide.
        EXPECT_EQ(boardRows(), testsupport::rowsOf(expected));
        for (int c = 0; c < 10; ++c) {
            EXPECT_EQ(isColumnOccupied(pop->board, c), column < 5 ? c != 0 : c != 9) << c;
        }
        // Moved cells wait a little, slide for 0.2 s and wobble for 0.3 s,
        // all within the 0.5 s wait.
        EXPECT_EQ(pop->timeWaitMax, 0.5f);
        stepUntil(ScenePop::SelectItems);
        EXPECT_EQ(mismatch(), "");
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                ObjectItemPop* cell = pop->arrItems.at(c, r);
                ASSERT_EQ(cell->getPosition(), ScenePop::convertToPointGame(cellPoint(c, r)));
                // A scale other than 1 would mean that the wobble was cut off and left the cell
                // distorted for the next turn.
                ASSERT_EQ(cell->getScaleX(), 1.0f);
            }
        }
    }
}

TEST_F(ScenePopTurn, TapsOnLoneCellsEmptyCellsOrOffTheBoardPopNothing) {
    startPlaying();
    Rows rows = fullWithoutGroups();
    put(rows, 5, 5, '.');
    setBoard(rows);
    struct Case {
        Vec2 at;
        std::vector<std::string> sounds;
    };
    // A lone cell stays silent, while an empty cell and a point off the board play the back sound.
    // The last point, y = 90, is below the board but still reads as row 0, so it counts as the
    // lone cell (0, 0).
    const Case cases[] = {
        {ScenePop::convertToPointGame({2, 2}), {}},
        {ScenePop::convertToPointGame({5, 5}), {"raw/sound_back.mp3"}},
        {{400, 903}, {"raw/sound_back.mp3"}},
        {{-70, 400}, {"raw/sound_back.mp3"}},
        {{51, 90}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        tap(c.at);
        step(30);
        EXPECT_EQ(pop->status, ScenePop::SelectItems);
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_FALSE(pop->gameBefore) << "nothing popped, nothing to undo";
        EXPECT_EQ(pop->score, 0);
        // The hole at (5, 5) is still there after 30 frames: cells fall only in a turn that a pop
        // has started.
        EXPECT_EQ(boardRows(), rows);
    }
    EXPECT_EQ(pop->itemUndo->getTag(), 0) << "a lone cell leaves the undo button unlit";
}

TEST_F(ScenePopTurn, TapsWhileAGroupPopsOrCellsFallAreIgnored) {
    startPlaying();
    Rows rows = fullWithoutGroups();
    put(rows, 0, 0, '5');
    put(rows, 0, 1, '5');
    put(rows, 7, 7, '5');
    put(rows, 8, 7, '5');
    setBoard(rows);
    tapCell(0, 0);
    ColourGrid copy = pop->gameBefore->arrTypeBefore;
    // Taps before each step, so every status of the turn receives taps. The loop ends as soon as
    // SelectItems returns, because a tap there would rightly pop the second pair.
    for (int f = 0; f < 100 && pop->status != ScenePop::SelectItems; ++f) {
        tapCell(7, 7);
        step(1);
    }
    EXPECT_EQ(pop->gameBefore->arrTypeBefore, copy) << "no copy taken";
    EXPECT_EQ(pop->board.at(7, 7), 5);
    EXPECT_EQ(sounds(), (Rows{"raw/sound_e1.mp3", "raw/sound_e2.mp3"}));
}

TEST_F(ScenePopTurn, ThePauseHoldsTheTurnWhileFireworksScoreAndPopFramesRunOn) {
    startPlaying();
    Rows rows = fullWithoutGroups();
    for (int c = 0; c < 6; ++c) {
        put(rows, c, 0, '5');
    }
    setBoard(rows);
    tapCell(0, 0);
    // Thirty frames after the tap two cells have popped, in frames 22 and 29, which gives the 20
    // points. The second one is a frame old, so its pop sprite is still present.
    step(30);
    ASSERT_EQ(pop->score, 20);
    ASSERT_NE(pop->arrItems.at(1, 0)->spriteDead, nullptr);
    sounds();
    // The combo's fireworks would come only at the end of the group, so some are set by hand to
    // have bursts running during the pause.
    pop->numFireWork = 3;
    pop->buttonPause();
    ASSERT_TRUE(pop->layerDim->isVisible());
    const ColourGrid held = pop->board;
    const float timeDestroy = pop->timeDestroy;
    step(120);
    EXPECT_EQ(pop->status, ScenePop::Destroy);
    EXPECT_EQ(pop->board, held);
    // Exact equality is meant: not even a part of a frame may be added to the pop timer while the
    // veil is up.
    EXPECT_EQ(pop->timeDestroy, timeDestroy);
    EXPECT_EQ(pop->score, 20);
    EXPECT_EQ(pop->scoreShow, 20) << "the roll goes on";
    EXPECT_EQ(pop->numFireWork, 0) << "the bursts go on";
    EXPECT_EQ(pop->arrItems.at(1, 0)->spriteDead, nullptr) << "the pop frames go on";
    // Touches on the board are not the board's while the veil is up.
    tapCell(8, 8);
    EXPECT_EQ(sounds(), Rows{"raw/sound_click.mp3"}) << "only the pause button's click";

    pop->buttonContinue();
    step(20);
    EXPECT_FALSE(pop->layerDim->isVisible());
    while (pop->status == ScenePop::Destroy) {
        step(1);
    }
    // All six cells count, 5 * 6 * 6 = 180, so the pause neither lost a pop nor paid one twice.
    EXPECT_EQ(pop->score, 180) << "the pop resumed where it stopped";
}

} // namespace
