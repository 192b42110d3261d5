// The colour scene as it is built and dealt: its layout, the 44 cells the
// deal shows one per 0.04 s at their sizes, the colours it may give, and
// the draws it makes from the generator, in order.
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "support/ColourSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using colourfield::isCorner;
using colourfield::isField;

class SceneColorDeal : public testsupport::ColourSceneFixture {
protected:
    int visibleCells() const {
        int n = 0;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                n += colour->arrItems.at(x, y)->isVisible();
            }
        }
        return n;
    }
};

TEST_F(SceneColorDeal, BuildsTheLayoutOfTheMode) {
    start(77);
    EXPECT_EQ(colour->modeGame, 4);
    EXPECT_EQ(colour->scoreMax, 77);
    EXPECT_EQ(colour->labelScoreMax->getString(), "HI-Score: 77");
    EXPECT_EQ(colour->labelScoreMax->getPosition(), engine::Vec2(50, 1180));
    EXPECT_EQ(colour->labelScore->getString(), "000000");
    EXPECT_EQ(colour->labelScore->getPosition(), engine::Vec2(384, 1100));
    EXPECT_EQ(colour->itemPause->getPosition(), engine::Vec2(690, 1230));
    EXPECT_FLOAT_EQ(colour->itemPause->getScale(), 0.8f);
    EXPECT_EQ(colour->layerDim->getLocalZOrder(), 6);
    EXPECT_FALSE(colour->layerDim->isVisible());
    EXPECT_EQ(colour->status, SceneColor::Begin);
    EXPECT_EQ(colour->idTouch, -1);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const ObjectItemColor* cell = colour->arrItems.at(x, y);
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            EXPECT_EQ(cell->getPosition(), SceneColor::convertToPointGame({float(x), float(y)}));
            EXPECT_EQ(cell->getLocalZOrder(), 2);
            EXPECT_FALSE(cell->isVisible());
            EXPECT_EQ(cell->indexColor, -1);
            EXPECT_EQ(cell->isShow, !isCorner({x, y}));
            EXPECT_FLOAT_EQ(cell->scaleItem, isField({x, y}) || isCorner({x, y}) ? 1.0f : 0.5f);
        }
    }
    EXPECT_EQ(SceneColor::convertToPointGame({7, 7}), engine::Vec2(720, 922));
    EXPECT_EQ(events(), std::vector<std::string>{}) << "nothing sounds as the scene is built";
}

TEST_F(SceneColorDeal, DealsTheEdgeRingThenTheBorderOneCellPerPacedStep) {
    start();
    step(2);
    EXPECT_EQ(visibleCells(), 0);
    step(1);
    EXPECT_EQ(visibleCells(), 1);
    EXPECT_TRUE(colour->arrItems.at(1, 6)->isVisible()) << "the ring starts at the top left";
    EXPECT_FLOAT_EQ(colour->arrItems.at(1, 6)->getScale(), 0.01f) << "and grows in";
    // 44 cells at 2.4 frames each; the step after the last lets the player
    // swipe.
    step(104);
    EXPECT_EQ(visibleCells(), 44);
    EXPECT_EQ(colour->status, SceneColor::Begin);
    step(1);
    EXPECT_EQ(colour->status, SceneColor::UpdateTouch);
    step(30);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            const ObjectItemColor* cell = colour->arrItems.at(x, y);
            const bool middle = x >= 2 && x <= 5 && y >= 2 && y <= 5;
            EXPECT_EQ(cell->isVisible(), !middle && !isCorner({x, y})) << x << ", " << y;
            if (cell->isVisible()) {
                EXPECT_FLOAT_EQ(cell->getScale(), cell->scaleItem) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(mismatch(), "");
}

TEST_F(SceneColorDeal, RingNeighboursInDealingOrderDifferAndBorderCellsDifferFromAllNeighbours) {
    for (long seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        start();
        srand48(seed);
        settle();
        const ColourGrid& board = colour->board;
        int previous = kEmpty;
        BoardPoint last{-1, -1};
        for (BoardPoint p : SceneColor::arrPointIn) {
            if (p == last) {
                continue; // a field corner listed twice
            }
            EXPECT_NE(board(p), previous) << p.column << ", " << p.row;
            previous = board(p);
            last = p;
        }
        for (BoardPoint p : SceneColor::arrPointOut) {
            for (BoardPoint step : SceneColor::arrNeightBor) {
                BoardPoint n = p + step;
                if (board.contains(n)) {
                    EXPECT_NE(board(n), board(p)) << p.column << ", " << p.row;
                }
            }
        }
    }
}

// The deal's draws replayed by hand from the fresh generator: one draw a
// step, retried on the ring while it repeats the colour before; on the
// border an unused draw, then draws until no neighbour shows the colour;
// one more draw for the step that finds both rings full.
TEST_F(SceneColorDeal, DrawsFromTheGeneratorInTheDealsOrder) {
    resetRandom();
    ColourGrid model(8, 8, kEmpty);
    auto draw = [] { return static_cast<int>(lrand48() % 4); };
    int last = -1;
    for (BoardPoint p : SceneColor::arrPointIn) {
        if (model(p) != kEmpty) {
            continue;
        }
        int t = draw();
        while (t == last) {
            t = draw();
        }
        model(p) = last = t;
    }
    for (BoardPoint p : SceneColor::arrPointOut) {
        draw();
        bool clash = true;
        int t = 0;
        while (clash) {
            t = draw();
            clash = false;
            for (BoardPoint step : SceneColor::arrNeightBor) {
                BoardPoint n = p + step;
                clash = clash || (model.contains(n) && model(n) == t);
            }
        }
        model(p) = t;
    }
    draw();
    const long nextDraw = lrand48();

    startDealt();
    EXPECT_EQ(gridRows(), testsupport::rowsOf(model));
    EXPECT_EQ(lrand48(), nextDraw) << "no draw more, none less";
    // The first values of a fresh glibc generator are 0, 2116118, 89401895,
    // 379337186, 782977366: colours 0, 2, 3, 2 down the left, then a redraw.
    EXPECT_EQ(colour->board.at(1, 6), 0);
    EXPECT_EQ(colour->board.at(1, 5), 2);
    EXPECT_EQ(colour->board.at(1, 4), 3);
    EXPECT_EQ(colour->board.at(1, 3), 2);
    EXPECT_NE(colour->board.at(1, 2), 2);
}

} // namespace
