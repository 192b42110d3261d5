// A new pop scene: what it is made of, in the order it is built (the
// drawing order among equal z-orders), the geometry of the board, the
// level notices that open the first level and the deal in the snake order
// with its draws.
#include "engine/scene/LabelBMFont.h"
#include "support/PopSceneFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Checks a freshly started scene by stepping it a fixed number of frames and reading its public
// fields. The tests follow the opening phases: the nodes right after the start, then ShowTarget
// with its two notices, then Begin, which fills the board, and at last SelectItems. Sixty frames
// stand for one second, so every wait is asserted as a frame count. The deal test replays the
// random generator from the same start to predict the colours, while the geometry test only calls
// static conversions and needs no running scene.
class ScenePopSetup : public testsupport::PopSceneFixture {};

TEST_F(ScenePopSetup, BuildsItsNodesInOrderAndOpensLevelOne) {
    start();
    EXPECT_EQ(pop->modeGame, 3);
    EXPECT_EQ(pop->scoreMax, 30);
    EXPECT_EQ(pop->status, ScenePop::ShowTarget);
    EXPECT_EQ(pop->level, 1);
    EXPECT_EQ(pop->scoreTarget, 1600);
    EXPECT_EQ(pop->numColor, 5);
    EXPECT_EQ(pop->numFireWork, 0);

    const auto& children = pop->getChildren();
    // Two sprites, four labels and a hundred cells take children 0 to 105. The ASSERT stops the
    // test before the indexing below could run past the end.
    ASSERT_GE(children.size(), 110u);
    auto* backdrop = dynamic_cast<engine::Sprite*>(children[0].get());
    auto* map = dynamic_cast<engine::Sprite*>(children[1].get());
    ASSERT_TRUE(backdrop && map);
    EXPECT_EQ(backdrop->getFileName(), "pop/bg_game.jpg");
    EXPECT_EQ(backdrop->getPosition(), Vec2(384, 640));
    EXPECT_EQ(map->getFileName(), "pop/map2.png");
    EXPECT_EQ(map->getPosition(), Vec2(384, 534));
    EXPECT_EQ(map->getLocalZOrder(), 0);

    // The expected label texts are those before the first deal. The level label still reads
    // "Level: 00" although level is already 1, since its text only becomes "Level: 01" once the
    // notices are over.
    struct Text {
        engine::Label* label;
        const char* text;
        float size;
        Vec2 at;
        Vec2 anchor;
        engine::Color3B colour;
    };
    const Text texts[] = {
        {pop->labelScoreMax, "HI-Score: 30", 40, {50, 1140}, {0, 0}, {255, 255, 0}},
        {pop->labelLevel, "Level: 00", 40, {50, 1220}, {0, 0}, {255, 255, 255}},
        {pop->labelTarget, "Target: 1600", 40, {300, 1220}, {0, 0}, {255, 255, 255}},
        {pop->labelScore, "000000", 60, {384, 1050}, {0.5f, 0.5f}, {255, 255, 255}},
    };
    for (int i = 0; i < 4; ++i) {
        const Text& t = texts[i];
        SCOPED_TRACE(t.text);
        // The first label follows the two sprites, hence the 2. All four labels share z-order 3,
        // so only their place among the children decides which is drawn over which.
        EXPECT_EQ(children[2 + i].get(), t.label) << "built in this order";
        EXPECT_EQ(t.label->getString(), t.text);
        EXPECT_EQ(t.label->getFontFile(), "fonts/fonts_game.ttf");
        EXPECT_EQ(t.label->getFontSize(), t.size);
        EXPECT_EQ(t.label->getPosition(), t.at);
        EXPECT_EQ(t.label->getAnchorPoint(), t.anchor);
        EXPECT_EQ(t.label->getColor(), t.colour);
        EXPECT_EQ(t.label->getLocalZOrder(), 3);
    }

    // The cells column by column, hidden, at z-order 2, on their centres.
    for (int i = 0; i < 100; ++i) {
        // The index splits into column and row: i = 37 is cell (3, 7) and child 43. Building row
        // by row instead would fail here at i = 1.
        ObjectItemPop* cell = pop->arrItems.at(i / 10, i % 10);
        EXPECT_EQ(children[6 + i].get(), cell);
        EXPECT_FALSE(cell->isVisible());
        EXPECT_EQ(cell->getLocalZOrder(), 2);
        EXPECT_EQ(cell->nodeParent, pop);
        EXPECT_EQ(cell->getFileName(), "pop/1.png");
    }
    // The centres are 74 pixels apart from (51, 200): 51 + 3 * 74 = 273 and 200 + 7 * 74 = 718.
    EXPECT_EQ(pop->arrItems.at(3, 7)->getPosition(), Vec2(273, 718));

    EXPECT_EQ(pop->itemPause->getPosition(), Vec2(690, 1230));
    EXPECT_EQ(pop->itemPause->getScale(), 0.8f);
    EXPECT_EQ(pop->itemPause->getNormalImage()->getFileName(), "newimg/button_pause.png");
    EXPECT_EQ(pop->itemUndo->getPosition(), Vec2(690, 1100));
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getFileName(), "newimg/button_undo.png");
    EXPECT_EQ(pop->itemUndo->getParent(), pop->itemPause->getParent());
    EXPECT_EQ(pop->itemUndo->getParent()->getLocalZOrder(), 3);
    // Unavailable from the start, before any cell is dealt: tag 0, grey.
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getColor(), engine::Color3B(166, 166, 166));

    // The z-orders form a stack: map 0, cells 2, labels and buttons 3, notices 5, veil 6. The veil
    // has to stay highest to cover the notices too.
    EXPECT_EQ(pop->layerDim->getLocalZOrder(), 6);
    EXPECT_FALSE(pop->layerDim->isVisible());
    EXPECT_FALSE(pop->layerPause->isVisible());
    EXPECT_EQ(pop->layerToast->getLocalZOrder(), 5);
    EXPECT_EQ(pop->layerToast->getPosition(), Vec2(0, 490));
    // An anchor at half the height lets the notice open from its middle line when its y scale
    // grows from 0.1 to 1.
    EXPECT_EQ(pop->layerToast->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(pop->layerToast->getContentSize(), engine::Size(768, 300));
    EXPECT_EQ(pop->layerToast->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(pop->layerToast->getOpacity(), 160);
}

TEST_F(ScenePopSetup, TheLevelNoticeThenTheTargetNoticeEachTwoSecondsThenTheDeal) {
    start();
    // Fetches the current word and number afresh, because the second notice shows other nodes than
    // the first. The checks are EXPECT because an ASSERT returns without a value and would not
    // compile in a lambda that returns a pair.
    auto notice = [&] {
        const auto& shown = pop->layerToast->getChildren();
        EXPECT_EQ(shown.size(), 2u);
        auto* word = dynamic_cast<engine::Sprite*>(shown.at(0).get());
        auto* number = dynamic_cast<engine::LabelBMFont*>(shown.at(1).get());
        EXPECT_TRUE(word && number);
        return std::make_pair(word, number);
    };
    EXPECT_TRUE(pop->layerToast->isVisible());
    EXPECT_EQ(pop->layerToast->getScaleY(), 0.1f);
    auto [level, one] = notice();
    EXPECT_EQ(level->getFileName(), "fonts/text_level.png");
    EXPECT_EQ(level->getPosition(), Vec2(304, 150));
    EXPECT_EQ(level->getScale(), 2.0f);
    EXPECT_EQ(one->getString(), "1");
    EXPECT_EQ(one->getFntFile(), "fonts/fonts_play_level2x.fnt");
    EXPECT_EQ(one->getPosition(), Vec2(584, 165));
    EXPECT_EQ(one->getScale(), 2.0f);

    step(30);
    EXPECT_NEAR(pop->layerToast->getScaleY(), 1.0f, 1e-5) << "open after 0.5 s";
    // 30 + 90 frames make the 2 s of the level notice, so this frame already shows the target
    // notice, while the status has not changed.
    step(90);
    auto [target, number] = notice();
    EXPECT_EQ(target->getFileName(), "fonts/target.png");
    EXPECT_EQ(target->getPosition(), Vec2(224, 150));
    EXPECT_EQ(number->getString(), "1600");
    EXPECT_EQ(number->getFntFile(), "fonts/fonts_play_targrt2x.fnt");
    EXPECT_EQ(number->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(number->getPosition(), Vec2(394, 120));
    EXPECT_EQ(pop->status, ScenePop::ShowTarget);

    // Taps and the undo button do nothing during the notices.
    tapCell(4, 4);
    pressUndo();
    // A tap on an empty cell plays a sound once the player may select, so silence here shows that
    // the tap was not handled at all.
    EXPECT_EQ(sounds(), std::vector<std::string>{});
    EXPECT_FALSE(pop->gameBefore);

    // The frame that ends the notice deals the first cell.
    step(120);
    EXPECT_EQ(pop->status, ScenePop::Begin);
    EXPECT_TRUE(pop->arrItems.at(0, 0)->isVisible());
    // Cell (1, 0) is the second in the deal order. Finding it hidden proves that the frame ending
    // the notice deals one cell and not more.
    EXPECT_FALSE(pop->arrItems.at(1, 0)->isVisible());
    EXPECT_FALSE(pop->layerToast->isVisible());
    EXPECT_EQ(pop->labelLevel->getString(), "Level: 01");
    EXPECT_EQ(pop->labelTarget->getString(), "Target: 1600");
    EXPECT_EQ(pop->itemUndo->getTag(), 0);
    EXPECT_EQ(pop->itemUndo->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(pop->itemUndo->getNormalImage()->getColor(), engine::Color3B(166, 166, 166));
    // Both labels blink five times, 0.4 s each.
    EXPECT_EQ(pop->labelLevel->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(pop->labelTarget->getNumberOfRunningActions(), 1u);
    // Five blinks of 0.4 s last 2 s, or 120 frames. The opacity must be back at 255, or a label
    // could stay faint after blinking.
    step(120);
    EXPECT_EQ(pop->labelLevel->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pop->labelLevel->getOpacity(), 255);
}

// One cell a frame in the snake order, each colour one draw; level 6 on
// deals six colours. The generator is put back at its start when the level
// starts, so the board is the first 100 draws in deal order.
TEST_F(ScenePopSetup, DealsInTheSnakeOrderOneDrawACellFiveColoursThenSixFromLevelSix) {
    for (int lastLevel : {0, 5}) {
        SCOPED_TRACE(lastLevel);
        start();
        // Stopping the notice's actions keeps it from going on by itself, so that the test chooses
        // the frame in which the deal starts.
        pop->layerToast->stopAllActions();
        if (lastLevel) {
            // Level 5 is set as the level just finished. The next notice then opens level 6, the
            // first to use six colours.
            pop->level = lastLevel;
            pop->sendStatusShowTarget();
            pop->layerToast->stopAllActions();
        }
        const int colours = lastLevel ? 6 : 5;
        EXPECT_EQ(pop->numColor, colours);
        pop->sendStatusBegin();
        // The reset must come after everything that may draw during the start and before the first
        // dealt frame. Otherwise the replay below would begin at another place in the sequence.
        resetRandom();
        step(1);
        ObjectItemPop* first = pop->arrItems.at(0, 0);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->getPosition(), Vec2(51, 1014)) << "from row 11, sliding down";
        EXPECT_EQ(first->getNumberOfRunningActions(), 1u);
        step(99);
        // 1 + 99 frames deal all hundred cells, yet the status changes only in the frame after the
        // last one.
        EXPECT_EQ(pop->status, ScenePop::Begin) << "the last cell is dealt in frame 100";
        step(1);
        EXPECT_EQ(pop->status, ScenePop::SelectItems);
        // Row 9 is dealt from right to left, so (0, 9) is the last cell. Twelve more frames let
        // its slide end at 200 + 9 * 74 = 866.
        step(12);
        EXPECT_EQ(pop->arrItems.at(0, 9)->getPosition(), Vec2(51, 866));
        EXPECT_EQ(mismatch(), "");

        resetRandom();
        for (int r = 0; r < 10; ++r) {
            for (int i = 0; i < 10; ++i) {
                // Even rows run left to right and odd rows back: in row 1, i = 0 is column 9. The
                // loops must draw in exactly this order, as each lrand48() call moves the sequence
                // on by one.
                int c = r % 2 == 0 ? i : 9 - i;
                ASSERT_EQ(pop->board.at(c, r), static_cast<int>(lrand48() % colours))
                    << "cell " << c << ", " << r;
            }
        }
    }
}

TEST_F(ScenePopSetup, BoardGeometry) {
    EXPECT_EQ(ScenePop::convertToPointGame({0, 0}), Vec2(51, 200));
    EXPECT_EQ(ScenePop::convertToPointGame({9, 9}), Vec2(717, 866));
    EXPECT_EQ(ScenePop::convertToPointGame({4, 11}), Vec2(347, 1014));

    // The expected cells fit (x - 14) / 74 and (y - 163) / 74, cut toward zero. For example x =
    // 88.1 gives 74.1 / 74, column 1, and y = 89.1 gives -73.9 / 74, row 0, while 88.9 gives -74.1
    // / 74, row -1.
    struct Case {
        Vec2 at;
        Vec2 cell;
        bool onBoard;
    };
    const Case cases[] = {
        {{51, 200}, {0, 0}, true},
        {{87.9f, 236.9f}, {0, 0}, true},
        {{88.1f, 237.1f}, {1, 1}, true},
        // Truncation toward zero: up to 74 pixels below or left of the
        // board still read as the edge row or column.
        {{51, 89.1f}, {0, 0}, true},
        {{-59.9f, 200}, {0, 0}, true},
        {{51, 88.9f}, {0, -1}, false},
        {{-60.1f, 200}, {-1, 0}, false},
        {{717, 902.9f}, {9, 9}, true},
        {{717, 903}, {9, 10}, false},
        {{754, 500}, {10, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        Vec2 cell = ScenePop::referenceToMatrixPoint(c.at);
        EXPECT_EQ(cell, c.cell);
        // The conversion does not clamp: a point off the board gives an index such as -1 or 10, so
        // a caller has to ask isInMatrix before using the cell.
        EXPECT_EQ(ScenePop::isInMatrix(cell), c.onBoard);
    }
    // The other reading pushes small negatives to -2.
    EXPECT_EQ(ScenePop::convertToMatrixGame({40, 200}), Vec2(-2, 0));
    EXPECT_EQ(ScenePop::convertToMatrixGame({125, 274}), Vec2(1, 1));
    EXPECT_EQ(ScenePop::convertToMatrixGame({51, 51}), Vec2(0, -2));
    // This point lies 251 pixels left of column 0, more than three cells, and reads as -3. The
    // first case lies only 11 pixels left and already reads as -2.
    EXPECT_EQ(ScenePop::convertToMatrixGame({-200, 200}), Vec2(-3, 0));
}

} // namespace
