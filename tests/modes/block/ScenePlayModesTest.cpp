// What sets the three modes apart, and what only the first game shows: the
// bombs of mode 1, the clock of mode 2, the one-time tutorial, and the
// advertising clock every mode runs.
#include "support/BlockSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Boards given to setBoard list row 9 first and row 0 last, one character per column: a digit is a
// colour, B a bomb, a dot an empty cell. A block of colour n shows newimg/(n+1).png, so colour 2
// is 3.png. One step is a sixtieth of a second.
class ScenePlayModes : public testsupport::BlockSceneFixture {
protected:
    // Places a single cell on the first empty cell, by column then row,
    // from (`fromColumn`, `fromRow`) on; the tray's slot 0 is set to it.
    void placeSingle(int fromColumn = 0, int fromRow = 0) {
        // The row scan restarts at `fromRow` for each column: ten calls of placeSingle(1, 5) fill
        // rows 5 to 9 of column 1, then of column 2. With no empty cell in that range the call
        // places nothing.
        for (int c = fromColumn; c < 10; ++c) {
            for (int r = fromRow; r < 10; ++r) {
                if (!play->arrItems[c][r]->isVisible()) {
                    setPiece(0, 0, 0);
                    dropOn(0, {float(c), float(r)});
                    return;
                }
            }
        }
    }

    // An exploded bomb keeps colour 5 but is hidden, so the visibility test leaves it out.
    std::vector<ObjectItems*> bombs() const {
        std::vector<ObjectItems*> found;
        for (auto& column : play->arrItems) {
            for (ObjectItems* cell : column) {
                if (cell->isVisible() && cell->getIndexColor() == 5) {
                    found.push_back(cell);
                }
            }
        }
        return found;
    }

    // A bomb without a countdown label gives an empty string, so it fails the comparison instead
    // of dereferencing null.
    static std::string bombText(const ObjectItems* cell) {
        return cell->labelBomb ? cell->labelBomb->getString() : "";
    }
};

TEST_F(ScenePlayModes, EveryFifthPlacementOfMode1TurnsARandomBlockIntoABomb) {
    // The draws before the bomb: the first deal, and after each of the five
    // placements from slot 0 a refill that deals for all three slots. Then
    // a column and a row, again until they meet one of the five blocks.
    resetRandom();
    // Each deal draws twice per slot: 6 for the first deal and 30 for the five refills, 36 in all.
    // The scene must draw the same number in the same order from the same seed, or the predicted
    // bomb moves.
    for (int i = 0; i < 6 + 5 * 3 * 2; ++i) {
        lrand48();
    }
    Vec2 expected;
    // The five blocks will stand in column 0, rows 0 to 4, so a pair such as (3, 2) is dropped and
    // the next two draws are tried.
    for (;;) {
        int c = static_cast<int>(lrand48() % 10);
        int r = static_cast<int>(lrand48() % 10);
        if (c == 0 && r < 5) {
            expected = Vec2(float(c), float(r));
            break;
        }
    }
    start(1);
    for (int i = 0; i < 4; ++i) {
        placeSingle();
    }
    EXPECT_TRUE(bombs().empty());
    EXPECT_EQ(play->numBombTurn, 4);

    placeSingle();
    auto made = bombs();
    ASSERT_EQ(made.size(), 1u);
    ObjectItems* bomb = play->arrItems[int(expected.x)][int(expected.y)];
    EXPECT_EQ(made[0], bomb);
    EXPECT_EQ(bomb->getFileName(), "newimg/bomb.png");
    EXPECT_EQ(bomb->numBomb, 10);
    // The label of a new bomb reads one below numBomb, and the next placement leaves it at 9, so
    // the list below starts with 9 again.
    EXPECT_EQ(bombText(bomb), "9");
    EXPECT_EQ(play->numBombTurn, 0);
    EXPECT_NE(bomb->spriteDead, nullptr) << "a break-up effect marks the new bomb";

    // First counted down on the next placement, and it explodes on the
    // tenth after it appeared.
    const char* shown[] = {"9", "8", "7", "6", "5", "4", "3", "2", "1"};
    // Away from the bomb's column, in rows that never fill.
    for (const char* text : shown) {
        // The nine placements take (1, 5) to (1, 9), then (2, 5) to (2, 8). The fifth is a bomb
        // step again and may add a second bomb, so the loop follows the first one through `bomb`.
        placeSingle(1, 5);
        ASSERT_FALSE(play->isGameLose);
        EXPECT_EQ(bombText(bomb), text);
    }
    journal.take();
    placeSingle(1, 5);
    EXPECT_TRUE(play->isGameLose);
    EXPECT_EQ(play->typeLose, ScenePlay::loseExplosion);
    EXPECT_FALSE(bomb->isVisible());
    EXPECT_EQ(bomb->getIndexColor(), 5) << "an exploded bomb stays a bomb";
    EXPECT_EQ(spritesShowing("img/text_explosion.png").size(), 1u);
    auto sounds = testsupport::soundFiles(journal);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "raw/sound_bomb_explo.mp3"), sounds.end());
}

TEST_F(ScenePlayModes, ABombOnACompletedLineGoesWithIt) {
    start(1);
    setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "B11111111."});
    setPiece(0, 0, 2);
    dropOn(0, {9, 0});
    EXPECT_EQ(play->score, 100);
    EXPECT_FALSE(play->arrItems[0][0]->isVisible());
    EXPECT_EQ(play->arrItems[0][0]->getIndexColor(), -1);
    // (0, 0) is filled again because a countdown label left behind would show up as a child of the
    // new block's cell.
    setPiece(0, 0, 3);
    dropOn(0, {0, 0});
    EXPECT_EQ(play->arrItems[0][0]->getIndexColor(), 3);
    EXPECT_EQ(play->arrItems[0][0]->getChildrenCount(), 0u) << "the countdown went too";
}

TEST_F(ScenePlayModes, NoBlockOnTheFifthStepMeansNoBombAndTheCountRestarts) {
    start(1);
    // Makes the next placement the fifth. A draw that repeats until it meets a block could not end
    // on an empty board, so this step has to skip the bomb and still reset the count.
    play->numBombTurn = 4;
    setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "..........", "111111111."});
    setPiece(0, 0, 2);
    dropOn(0, {9, 0});
    ASSERT_EQ(visibleCells(), 0) << "the whole board cleared";
    EXPECT_EQ(play->numBombTurn, 0);
    EXPECT_TRUE(bombs().empty());
}

TEST_F(ScenePlayModes, Modes0And2NeverMakeBombs) {
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        start(mode);
        for (int i = 0; i < 10; ++i) {
            placeSingle();
        }
        EXPECT_TRUE(bombs().empty());
        EXPECT_EQ(play->numBombTurn, 0);
        EXPECT_EQ(play->labelTime != nullptr, mode == 2);
    }
}

TEST_F(ScenePlayModes, TheClockOfMode2TicksEachSecondAndLosesOnTheSixtiethTick) {
    start(2);
    ASSERT_NE(play->labelTime, nullptr);
    EXPECT_EQ(play->labelTime->getString(), "Time:60s");
    EXPECT_EQ(play->labelTime->getPosition(), Vec2(90, 1210));
    EXPECT_EQ(spritesShowing("newimg/icon_time.png").size(), 1u);
    step(59);
    EXPECT_EQ(play->labelTime->getString(), "Time:60s");
    step(3);
    EXPECT_EQ(play->labelTime->getString(), "Time:59s");
    EXPECT_FLOAT_EQ(play->timePlay, 59);

    // Includes the 59 + 3 frames already run. The limit of 4000 ends both loops if the clock
    // stands still, and the checks after them then fail.
    int frames = 62;
    while (play->timePlay > 1 && frames < 4000) {
        step();
        ++frames;
    }
    EXPECT_EQ(play->labelTime->getString(), "Time:1s");
    EXPECT_FALSE(play->isGameLose);
    while (!play->isGameLose && frames < 4000) {
        step();
        ++frames;
    }
    EXPECT_TRUE(play->isGameLose);
    EXPECT_EQ(play->typeLose, ScenePlay::loseOutOfTime);
    EXPECT_NEAR(frames, 3600, 2) << "sixty seconds";
    EXPECT_EQ(play->labelTime->getString(), "Time:1s") << "0 is never shown";
    EXPECT_EQ(spritesShowing("img/text_outoftime.png").size(), 1u);
    step(120);
    EXPECT_FLOAT_EQ(play->timePlay, 0) << "held during the lose sequence";
}

TEST_F(ScenePlayModes, TheClockRunningOutUnderTheFingerDropsTheHeldPiece) {
    start(2);
    const std::string e = "..........";
    // Row 0 lacks only (9, 0). The held piece has colour 4, so the preview turns the row's 3.png
    // cells into 5.png until the drag ends.
    setBoard({e, e, e, e, e, e, e, e, e, "222222222."});
    setPiece(0, 0, 4);
    touchDown(ObjectMoves::slotPosition(0));
    touchMove(fingerFor({9, 0}));
    ASSERT_TRUE(play->arrItemShadow[0]->isVisible());
    ASSERT_EQ(play->arrItems[0][0]->getFileName(), "newimg/5.png") << "the row is previewed";
    // With one second left, a single tick ends the game while the finger is still down.
    play->timePlay = 1;
    step(62);
    ASSERT_TRUE(play->isGameLose);
    EXPECT_EQ(ScenePlay::idTouch, -1);
    EXPECT_EQ(play->arrItemTouch[0]->getPosition(), ObjectMoves::slotPosition(0));
    EXPECT_FALSE(play->arrItemShadow[0]->isVisible());
    EXPECT_EQ(play->arrItems[0][0]->getFileName(), "newimg/3.png") << "the preview is gone";

    touchUp(fingerFor({9, 0}));
    EXPECT_FALSE(play->arrItems[9][0]->isVisible()) << "the release after the end places nothing";
    EXPECT_EQ(play->score, 0);
}

TEST_F(ScenePlayModes, CompletedLinesOfMode2AddFiveSecondsEach) {
    start(2);
    step(62);
    ASSERT_FLOAT_EQ(play->timePlay, 59);
    setBoard({"..........", "..........", "..........", "..........", "..........", "..........",
              "..........", "..........", "222222222.", "222222222."});
    // Shape 2 is two cells one above the other: anchored at (9, 1) it fills (9, 1) and (9, 0) and
    // completes two rows, so 59 + 2 * 5 gives 69.
    setPiece(0, 2, 0);
    dropOn(0, {9, 1});
    EXPECT_FLOAT_EQ(play->timePlay, 69);
    EXPECT_EQ(play->labelTime->getString(), "Time:59s") << "shown at the next tick";
    ASSERT_EQ(labelsStartingWith("+ 10s").size(), 1u);
    // The tick takes 69 to 68. The reward text lasts 72 frames, so it is there at 60 and gone 12
    // later.
    step(60);
    EXPECT_EQ(play->labelTime->getString(), "Time:68s");
    ASSERT_EQ(labelsStartingWith("+ 10s").size(), 1u);
    step(12);
    EXPECT_TRUE(labelsStartingWith("+ 10s").empty()) << "gone after 1.2 s";
}

TEST_F(ScenePlayModes, AnAdvertIsRequestedEverySixtySecondsOfSceneTime) {
    start(0);
    journal.take();
    // take() removes the entries it returns, so each call counts only the requests made since the
    // one before.
    auto adverts = [&] {
        int n = 0;
        for (const auto& e : journal.take({"host"})) {
            n += e.value("method", "") == "showAdmob";
        }
        return n;
    };
    // The checks bracket frame 3600 with 3598 and 3602, then 7200 with 7196 and 7204, which leaves
    // room for rounding in the summed frame times.
    step(3598);
    EXPECT_EQ(adverts(), 0);
    step(4);
    EXPECT_EQ(adverts(), 1);
    step(3594);
    EXPECT_EQ(adverts(), 0);
    step(8);
    EXPECT_EQ(adverts(), 1);
}

TEST_F(ScenePlayModes, OnlyTheFirstBlockGameShowsTheTutorial) {
    // Passing true lets the stored flag decide and does not force the tutorial: the same call
    // further down starts a game without it.
    start(1, true);
    EXPECT_TRUE(ScenePlay::isTutorial);
    std::vector<nlohmann::json> writes;
    // start itself stores both flags as false, before any touch, so a tutorial left halfway does
    // not come back in the next game. The order of the two writes counts.
    for (auto& e : journal.take({"store"})) {
        if (e["action"] == "set" && e["key"] != "bbb") {
            writes.push_back({e["key"], e["value"]});
        }
    }
    EXPECT_EQ(writes, (std::vector<nlohmann::json>{{"istutorial", false}, {"SP_tutorial", false}}));

    ASSERT_TRUE(play->layerDim->isVisible());
    ASSERT_NE(play->itemTutorialGoal, nullptr);
    EXPECT_EQ(play->itemTutorial->getParent(), play->layerDim);
    EXPECT_EQ(play->itemTutorial->getPosition(), Vec2(384, 220));
    EXPECT_FLOAT_EQ(play->itemTutorial->getScale(), ObjectMoves::scaleTray);
    // With (4, 4) centred at (351, 674) and cells 66 apart, this is cell (2, 2): 132 to the left
    // and 132 down.
    EXPECT_EQ(play->itemTutorialGoal->getPosition(), Vec2(219, 542));
    EXPECT_FLOAT_EQ(play->itemTutorialGoal->getScale(), 1.0f);
    EXPECT_EQ(play->itemTutorialGoal->getIndexShape(), play->arrItemTouch[1]->getIndexShape());
    EXPECT_EQ(play->spriteFinger->getAnchorPoint(), Vec2(0, 0));
    auto expectNear = [](Vec2 a, Vec2 b, const char* what) {
        EXPECT_NEAR(a.x, b.x, 0.01f) << what;
        EXPECT_NEAR(a.y, b.y, 0.01f) << what;
    };
    step(78);
    expectNear(play->spriteFinger->getPosition(), {219, 542}, "1.3 s to the goal");
    step(12 + 18);
    expectNear(play->spriteFinger->getPosition(), {384, 220}, "a pause and back");

    // A piece either side leaves the veil up; the middle one lifts it, and
    // puts it back when it does not fit.
    const Vec2 offBoard(-200, 100);
    touchDown(ObjectMoves::slotPosition(0));
    EXPECT_TRUE(play->layerDim->isVisible());
    touchUp(offBoard);
    step(20);
    touchDown(ObjectMoves::slotPosition(1));
    EXPECT_FALSE(play->layerDim->isVisible());
    touchUp(offBoard);
    EXPECT_TRUE(play->layerDim->isVisible());
    EXPECT_TRUE(ScenePlay::isTutorial);
    EXPECT_EQ(play->timeAdmod, 0.0f) << "the clocks wait for the end of the tutorial";

    // The middle piece placed anywhere ends it.
    step(18);
    dropOn(1, {6, 6});
    EXPECT_FALSE(ScenePlay::isTutorial);
    EXPECT_GT(visibleCells(), 0);
    EXPECT_EQ(play->layerDim->getChildrenCount(), 0u);
    EXPECT_FALSE(play->layerDim->isVisible());
    EXPECT_EQ(play->numBombTurn, 0) << "no bomb step for the placement that ends it";
    step();
    EXPECT_EQ(play->scoreShow, 10);

    start(1, true);
    EXPECT_FALSE(ScenePlay::isTutorial) << "the second game";
    EXPECT_FALSE(play->layerDim->isVisible());
}

// Picking up the middle piece lifts the veil, but a side piece does not, so here the placement
// itself has to clear layerDim. The pause button refuses during the tutorial, so the open panel
// shows that this guard has ended too.
TEST_F(ScenePlayModes, ATutorialEndedWithASidePieceLiftsTheVeilAndLeavesThePauseWorking) {
    start(0, true);
    touchDown(ObjectMoves::slotPosition(0));
    EXPECT_TRUE(play->layerDim->isVisible()) << "a side piece leaves the veil up while dragged";
    touchMove(fingerFor({6, 6}));
    touchUp(fingerFor({6, 6}));
    ASSERT_FALSE(ScenePlay::isTutorial);
    EXPECT_EQ(play->layerDim->getChildrenCount(), 0u);
    EXPECT_FALSE(play->layerDim->isVisible());
    play->buttonPause();
    EXPECT_TRUE(play->layerPause->isVisible());
}

} // namespace
