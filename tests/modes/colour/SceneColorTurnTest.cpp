// The colour scene's turn on grids laid out by hand: how a drag becomes a
// swipe, the shift, the refill and the waits, the match pass with its
// sounds, points and floating label, the removal, and the end of the game.
#include "engine/core/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "support/ColourSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Rows = std::vector<std::string>;

// A full border of colours 2 and 3 in turn around a field whose colour is
// filler(x, y) (-1: empty).
template <class Filler> Rows grid(Filler filler) {
    Rows rows;
    for (int y = 7; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < 8; ++x) {
            const bool corner = (x == 0 || x == 7) && (y == 0 || y == 7);
            const bool border = x == 0 || x == 7 || y == 0 || y == 7;
            const int c = corner ? -1 : border ? 2 + (x + y) % 2 : filler(x, y);
            line += c < 0 ? '.' : static_cast<char>('0' + c);
        }
        rows.push_back(line);
    }
    return rows;
}

// A chequered field of colours 0 and 1: no two neighbours alike, and colour
// 3 free for the shapes a test makes.
Rows chequered() {
    return grid([](int x, int y) { return (x + y) % 2; });
}

// Four colours in a pattern that one row shifted by one step still keeps
// apart from its neighbours.
Rows striped() {
    return grid([](int x, int y) { return (x + 2 * y) % 4; });
}

void put(Rows& rows, int x, int y, char c) {
    rows[static_cast<size_t>(7 - y)][static_cast<size_t>(x)] = c;
}

class SceneColorTurn : public testsupport::ColourSceneFixture {
protected:
    void SetUp() override {
        ColourSceneFixture::SetUp();
        startDealt();
        events();
    }

    // Steps one frame at a time until `done`, checking every frame that the
    // cells show the board; returns the frames taken.
    template <class Done> int stepUntil(Done done, int limit = 300) {
        int frames = 0;
        while (!done() && frames < limit) {
            step(1);
            ++frames;
            EXPECT_EQ(mismatch(), "") << "frame " << frames;
        }
        return frames;
    }
    int untilSwipe() {
        return stepUntil([this] {
            return colour->status == SceneColor::UpdateTouch ||
                   colour->status == SceneColor::Gameover;
        });
    }
};

TEST_F(SceneColorTurn, ASwipeNeedsMoreThan80PixelsAndTheHorizontalTestsComeFirst) {
    struct Case {
        float dx, dy;
        // The border cell that slid in, or none.
        BoardPoint emptied;
    };
    const BoardPoint none{-1, -1};
    const Case cases[] = {
        {80, 0, none},      {81, 0, {0, 3}},     {-80, 0, none},     {-81, 0, {7, 3}},
        {0, 80, none},      {0, 81, {3, 0}},     {0, -80, none},     {0, -81, {3, 7}},
        {90, 200, {0, 3}},  {-90, -200, {7, 3}}, {50, -200, {3, 7}}, {80, 80, none},
        {80.5f, 0, {0, 3}},
    };
    // The dealt grid: rows and columns 2..5 have a gap behind their edge
    // cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        startDealt();
        const Rows dealt = gridRows();
        swipe(c.dx, c.dy);
        if (c.emptied == none) {
            EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
            EXPECT_EQ(gridRows(), dealt);
            continue;
        }
        EXPECT_EQ(colour->status, SceneColor::Eat);
        EXPECT_EQ(colour->board(c.emptied), kEmpty);
        EXPECT_EQ(colour->idTouch, -1);
    }
}

TEST_F(SceneColorTurn, OneTouchMakesOneMoveAndATouchFromBeforeTheSwipeStateNone) {
    setGrid(grid([](int, int) { return -1; }));
    touchDown(kFinger);
    touchMove({kFinger.x + 100, kFinger.y});
    ASSERT_EQ(colour->status, SceneColor::Eat);
    const Rows afterOne = gridRows();
    touchMove({kFinger.x - 200, kFinger.y});
    touchMove({kFinger.x, kFinger.y + 300});
    EXPECT_EQ(gridRows(), afterOne);
    // A second finger while the turn runs is claimed and does nothing, then
    // or later.
    touchDown(kFinger, 1);
    untilSwipe();
    ASSERT_EQ(colour->status, SceneColor::UpdateTouch);
    const Rows settled = gridRows();
    touchMove({kFinger.x - 200, kFinger.y}, 0);
    touchMove({kFinger.x - 200, kFinger.y}, 1);
    EXPECT_EQ(gridRows(), settled);
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    touchUp(kFinger, 0);
    touchUp(kFinger, 1);
    // A new touch swipes.
    swipe(0, -100);
    EXPECT_EQ(colour->status, SceneColor::Eat);
}

TEST_F(SceneColorTurn, ASwipeWithoutAMatchRefillsWaitsPlaysTheBackSoundAndWaitsAgain) {
    // The empty field of a fresh game: every row takes its left border cell.
    setGrid(grid([](int, int) { return -1; }));
    swipe(100, 0);
    ASSERT_EQ(colour->status, SceneColor::Eat);
    // Six border cells, one a frame.
    step(5);
    EXPECT_EQ(colour->board.at(0, 1), kEmpty);
    step(1);
    EXPECT_NE(colour->board.at(0, 1), kEmpty);
    EXPECT_FLOAT_EQ(colour->timeEat, 0.0f);
    // 0.3 s, then the match pass finds nothing.
    step(17);
    EXPECT_EQ(colour->status, SceneColor::Eat);
    EXPECT_EQ(events(), std::vector<std::string>{});
    step(1);
    EXPECT_EQ(colour->status, SceneColor::TickEat);
    EXPECT_EQ(events(), std::vector<std::string>{testsupport::kSoundBack});
    // 0.4 s more, and the next swipe.
    step(23);
    EXPECT_EQ(colour->status, SceneColor::TickEat);
    step(1);
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    EXPECT_EQ(colour->score, 0);
    EXPECT_EQ(floatingLabels(), std::vector<std::string>{});
    EXPECT_EQ(mismatch(), "");
}

// Each shape is made by a right swipe: the row's left border cell and the
// cells behind the gap move one step right.
TEST_F(SceneColorTurn, ShapesScore12ACentreAndTheLabelShowsWhatTheTurnAdds) {
    struct Case {
        const char* name;
        // (x, y, colour) changes to the chequered field; '.' a gap.
        std::vector<std::tuple<int, int, char>> changes;
        int removed;
        int points;
        const char* sound;
    };
    const Case cases[] = {
        {"three in a row",
         {{0, 3, '3'}, {1, 3, '3'}, {2, 3, '3'}, {3, 3, '.'}},
         3,
         12,
         "sound raw/sound_combo1.mp3"},
        {"four in a row",
         {{0, 3, '3'}, {1, 3, '3'}, {2, 3, '3'}, {3, 3, '3'}, {4, 3, '.'}},
         4,
         24,
         "sound raw/sound_combo2.mp3"},
        {"an L",
         {{0, 3, '3'}, {1, 3, '3'}, {2, 3, '.'}, {2, 4, '3'}},
         3,
         12,
         "sound raw/sound_combo1.mp3"},
        {"a plus",
         {{0, 3, '3'}, {1, 3, '3'}, {2, 3, '.'}, {3, 3, '3'}, {2, 4, '3'}, {2, 2, '3'}},
         5,
         12,
         "sound raw/sound_combo1.mp3"},
        {"a 2 x 2 square",
         {{0, 3, '3'}, {1, 3, '3'}, {2, 3, '.'}, {0, 4, '3'}, {1, 4, '3'}, {2, 4, '.'}},
         4,
         48,
         "sound raw/sound_combo4.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startDealt();
        Rows rows = chequered();
        for (auto [x, y, k] : c.changes) {
            put(rows, x, y, k);
        }
        setGrid(rows);
        events();
        swipe(100, 0);
        stepUntil([this] { return colour->status == SceneColor::TickEat; });
        EXPECT_EQ(events(), std::vector<std::string>{c.sound});
        EXPECT_EQ(colour->score, c.points);
        EXPECT_EQ(floatingLabels(), std::vector<std::string>{"+" + std::to_string(c.points)});
        int marked = 0;
        for (int x = 1; x <= 6; ++x) {
            for (int y = 1; y <= 6; ++y) {
                marked += colour->arrItems.at(x, y)->isEat;
            }
        }
        EXPECT_EQ(marked, c.removed);
        // One cell a frame, each shrinking away before the next swipe.
        step(c.removed);
        EXPECT_EQ(colour->status, SceneColor::TickEat);
        untilSwipe();
        EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
        int threes = 0;
        for (int x = 1; x <= 6; ++x) {
            for (int y = 1; y <= 6; ++y) {
                threes += colour->board.at(x, y) == 3;
                EXPECT_FALSE(colour->arrItems.at(x, y)->isEat);
            }
        }
        EXPECT_EQ(threes, 0) << "the shape has gone";
        EXPECT_EQ(colour->score, c.points);
    }
}

TEST_F(SceneColorTurn, ASameColouredBorderCellDoesNotCountAndStays) {
    // Two 3s on the top row of the field under a 3 of the border: no match,
    // and the field is full.
    Rows rows = chequered();
    put(rows, 0, 6, '3');
    put(rows, 1, 6, '3');
    put(rows, 2, 6, '.');
    put(rows, 1, 7, '3');
    setGrid(rows);
    swipe(100, 0);
    untilSwipe();
    EXPECT_EQ(colour->status, SceneColor::Gameover);
    EXPECT_EQ(colour->score, 0);
    EXPECT_EQ(colour->board.at(1, 6), 3);
    EXPECT_EQ(colour->board.at(2, 6), 3);
    EXPECT_EQ(colour->board.at(1, 7), 3);

    // A third 3 makes (2, 6) a centre: the border 3 stays all the same.
    startDealt();
    put(rows, 3, 6, '3');
    setGrid(rows);
    swipe(100, 0);
    untilSwipe();
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    EXPECT_EQ(colour->score, 12);
    EXPECT_EQ(colour->board.at(1, 7), 3);
    EXPECT_TRUE(colour->arrItems.at(1, 7)->isVisible());
    EXPECT_EQ(colour->board.at(1, 6), kEmpty);
}

TEST_F(SceneColorTurn, TheGameEndsOnlyWhenTheWholeFieldIsFullAtTheEndOfATurn) {
    // One gap, and the row that closes it makes three in a row: the turn
    // ends with three cells free.
    Rows rows = chequered();
    put(rows, 0, 3, '3');
    put(rows, 1, 3, '3');
    put(rows, 2, 3, '3');
    put(rows, 3, 3, '.');
    setGrid(rows);
    swipe(100, 0);
    untilSwipe();
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    EXPECT_EQ(colour->layerGameOver, nullptr);

    // One gap closed with no match: the field is full.
    rows = striped();
    put(rows, 6, 3, '.');
    put(rows, 0, 3, '2');
    setGrid(rows);
    events();
    swipe(100, 0);
    untilSwipe();
    ASSERT_EQ(colour->status, SceneColor::Gameover);
    ASSERT_NE(colour->layerGameOver, nullptr);
    EXPECT_EQ(colour->getPauseState(), GameFrame::PauseState::GameOver);
    EXPECT_EQ(events({"sound"}),
              (std::vector<std::string>{testsupport::kSoundBack, "sound raw/sound_gameover.mp3"}));
    // Nothing moves any more.
    swipe(-100, 0);
    step(60);
    EXPECT_EQ(colour->status, SceneColor::Gameover);
}

TEST_F(SceneColorTurn, ARefillAndARemovalRunOnUnderThePauseButSwipesWait) {
    Rows rows = chequered();
    put(rows, 0, 3, '3');
    put(rows, 1, 3, '3');
    put(rows, 2, 3, '3');
    put(rows, 3, 3, '.');
    setGrid(rows);
    swipe(100, 0);
    colour->buttonPause();
    ASSERT_TRUE(colour->layerPause->isVisible());
    EXPECT_EQ(events(), std::vector<std::string>{"sound raw/sound_click.mp3"});
    untilSwipe();
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    EXPECT_EQ(colour->score, 12) << "the turn ran to its end under the veil";
    const Rows paused = gridRows();
    swipe(0, 100);
    EXPECT_EQ(gridRows(), paused);
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);

    colour->buttonContinue();
    step(18);
    ASSERT_FALSE(colour->layerDim->isVisible());
    swipe(0, 100);
    EXPECT_EQ(colour->status, SceneColor::Eat);
}

TEST_F(SceneColorTurn, AFingerDownBeforeThePauseNeverSwipes) {
    Rows rows = chequered();
    put(rows, 3, 3, '.');
    setGrid(rows);
    touchDown(kFinger);
    colour->buttonPause();
    touchMove({kFinger.x + 200, kFinger.y});
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    EXPECT_EQ(colour->idTouch, -1);
    colour->buttonContinue();
    step(18);
    ASSERT_FALSE(colour->layerDim->isVisible());
    touchMove({kFinger.x - 200, kFinger.y});
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch) << "nor after the panel has gone";
    touchUp({kFinger.x - 200, kFinger.y});
    EXPECT_EQ(gridRows(), rows);
}

TEST_F(SceneColorTurn, AGameThatEndsWhileThePanelIsOpenShowsOnlyTheGameOverOverlay) {
    Rows rows = striped();
    put(rows, 6, 3, '.');
    put(rows, 0, 3, '2');
    setGrid(rows);
    swipe(100, 0);
    colour->buttonPause();
    step(20);
    ASSERT_EQ(colour->getPauseState(), GameFrame::PauseState::Paused);
    untilSwipe();
    ASSERT_EQ(colour->status, SceneColor::Gameover);
    EXPECT_FALSE(colour->layerPause->isVisible());
    EXPECT_TRUE(colour->layerDim->isVisible());
    ASSERT_NE(colour->layerGameOver, nullptr);
    // The pause button does nothing over the game-over overlay, no click.
    events();
    colour->buttonPause();
    step(30);
    EXPECT_FALSE(colour->layerPause->isVisible());
    EXPECT_EQ(events({"sound"}), std::vector<std::string>{});
}

TEST_F(SceneColorTurn, TheBackKeyDoesNothing) {
    director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back);
    step(20);
    EXPECT_FALSE(colour->layerDim->isVisible());
    EXPECT_EQ(events(), std::vector<std::string>{});
}

} // namespace
