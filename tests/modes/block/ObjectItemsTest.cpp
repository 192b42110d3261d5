// The block cell: board geometry, the shape table, the cell's states and
// the timing of its break-up effect.
#include "modes/block/ObjectItems.h"

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonAnimation.h"
#include "support/EngineFixture.h"
#include "support/JournalCapture.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;

// The expected values fit a pitch of 66 pixels both ways. From point to cell, the origin is
// subtracted and the quotient truncated: x = 130 gives 66 / 66 = 1, while x = 723.9 gives 659.9 /
// 66, just under 10, so column 9.
TEST(ObjectItemsGeometry, ConvertsBetweenBoardCellsAndDesignPixels) {
    struct Case {
        const char* what;
        Vec2 point;
        Vec2 cell;
        bool onBoard;
    };
    // Truncation toward zero: points a little left of or below the origin
    // (64, 378) still land in column or row 0.
    const Case toCell[] = {
        {"just inside the hit origin", {63, 377}, {0, 0}, true},
        {"left of and below the board", {-3, 300}, {-1, -1}, false},
        {"beyond the top-right cell", {724, 1038}, {10, 10}, false},
        {"centre of the first cell", {87, 410}, {0, 0}, true},
        {"centre of the last cell", {681, 1004}, {9, 9}, true},
        {"last pixel of column 9, row 9", {723.9f, 1037.9f}, {9, 9}, true},
        {"first pixel of column 1", {130, 500}, {1, 1}, true},
    };
    // The bounds check gets the truncated cell, so a point one pixel outside the origin passes as
    // cell 0. A point has to be a full 66 pixels out to fail: x = -3 gives -67 / 66, which
    // truncates to -1.
    for (const Case& c : toCell) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ObjectItems::referenceToMatrixPoint(c.point), c.cell);
        EXPECT_EQ(ObjectItems::isInMatrix(c.cell), c.onBoard);
    }

    // The way back is 87 + 66 * column and 410 + 66 * row, so (3, 7) gives 87 + 198 = 285 and 410
    // + 462 = 872. No range is applied, hence the result for (-1, 10).
    EXPECT_EQ(ObjectItems::convertToPointGame({0, 0}), Vec2(87, 410));
    EXPECT_EQ(ObjectItems::convertToPointGame({9, 9}), Vec2(681, 1004));
    EXPECT_EQ(ObjectItems::convertToPointGame({3, 7}), Vec2(285, 872));
    EXPECT_EQ(ObjectItems::convertToPointGame({-1, 10}), Vec2(21, 1070)) << "off the board too";
    // Every centre on the board reads back as its own cell.
    for (int c = 0; c < 10; ++c) {
        // The round trip holds because a centre lies 23 pixels right of and 32 above its cell's
        // hit corner, both less than the pitch, so truncation drops the offset. Moving one origin
        // without the other can break this.
        for (int r = 0; r < 10; ++r) {
            Vec2 cell(static_cast<float>(c), static_cast<float>(r));
            EXPECT_EQ(ObjectItems::referenceToMatrixPoint(ObjectItems::convertToPointGame(cell)),
                      cell);
        }
    }

    // Here the coordinates are fractional and are compared as they are: -0.5 is outside although
    // truncation would make it 0, and 9.5 is inside because the upper limit is 10, exclusive.
    const std::pair<Vec2, bool> bounds[] = {
        {{-0.5f, 3}, false}, {{10, 3}, false},     {{3, 10}, false},
        {{3, -1}, false},    {{9.5f, 9.5f}, true}, {{0, 0}, true},
    };
    for (const auto& [cell, inside] : bounds) {
        EXPECT_EQ(ObjectItems::isInMatrix(cell), inside) << cell.x << ", " << cell.y;
    }
}

// Every shape as its list of set grid cells (x, y), written apart from the
// class's table, which is laid out column by column.
const std::vector<std::vector<std::pair<int, int>>> kShapeCells = {
    {{2, 2}},
    {{1, 2}, {2, 2}},
    {{2, 1}, {2, 2}},
    {{1, 2}, {2, 2}, {2, 3}},
    {{2, 1}, {1, 2}, {2, 2}},
    {{2, 1}, {2, 2}, {3, 2}},
    {{2, 2}, {3, 2}, {2, 3}},
    {{1, 2}, {2, 2}, {3, 2}},
    {{2, 1}, {2, 2}, {2, 3}},
    {{1, 2}, {2, 2}, {1, 3}, {2, 3}},
    {{1, 2}, {2, 2}, {3, 2}, {4, 2}},
    {{2, 1}, {2, 2}, {2, 3}, {2, 4}},
    {{1, 1}, {1, 2}, {2, 2}, {3, 2}},
    {{1, 2}, {2, 2}, {3, 2}, {1, 3}},
    {{3, 1}, {1, 2}, {2, 2}, {3, 2}},
    {{1, 2}, {2, 2}, {3, 2}, {3, 3}},
    {{2, 1}, {3, 1}, {2, 2}, {2, 3}},
    {{1, 1}, {2, 1}, {2, 2}, {2, 3}},
    {{2, 1}, {2, 2}, {2, 3}, {3, 3}},
    {{2, 1}, {2, 2}, {1, 3}, {2, 3}},
    {{1, 2}, {2, 2}, {2, 3}, {3, 3}},
    {{2, 2}, {3, 2}, {1, 3}, {2, 3}},
    {{2, 1}, {2, 2}, {3, 2}, {3, 3}},
    {{3, 1}, {2, 2}, {3, 2}, {2, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
    {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{1, 2}, {2, 2}, {3, 2}, {2, 3}},
    {{2, 1}, {1, 2}, {2, 2}, {3, 2}},
    {{2, 1}, {1, 2}, {2, 2}, {2, 3}},
    {{2, 1}, {2, 2}, {3, 2}, {2, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}},
    {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}},
    {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}},
    {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}},
    {{1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{1, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}},
    {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {2, 3}},
    {{2, 1}, {2, 2}, {1, 3}, {2, 3}, {3, 3}},
    {{3, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 3}},
    {},
    {},
};

// Compares as sets, so the order in which a shape's cells are listed does not matter. Shapes 46
// and 47 have no cells at all and must stay empty in the class's table too.
TEST(ObjectItemsShapes, EveryShapeHasExactlyTheCellsOfTheTable) {
    ASSERT_EQ(kShapeCells.size(), 48u);
    for (int shape = 0; shape < 48; ++shape) {
        SCOPED_TRACE("shape " + std::to_string(shape));
        std::set<std::pair<int, int>> expected(kShapeCells[shape].begin(),
                                               kShapeCells[shape].end());
        std::set<std::pair<int, int>> actual;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                unsigned char v = ObjectItems::arrShape[shape][x][y];
                // A table byte is a flag, 0 or 1. A larger value would still count as set in the
                // comparison below, so it has to be caught here.
                ASSERT_LE(v, 1) << "at " << x << ", " << y;
                if (v) {
                    actual.insert({x, y});
                }
            }
        }
        EXPECT_EQ(actual, expected);
    }
    // Other code reads the table as flat bytes 25 * shape + 5 * x + y.
    const auto* bytes = &ObjectItems::arrShape[0][0][0];
    // The first grid index is x and the second y, which makes y the fastest-moving one. For shape
    // 12 the two offsets are 300 + 5 + 1 = 306 and 300 + 5 + 3 = 308; swapping x and y would read
    // other cells.
    EXPECT_EQ(bytes[25 * 12 + 5 * 1 + 1], 1) << "shape 12 has (1, 1)";
    EXPECT_EQ(bytes[25 * 12 + 5 * 1 + 3], 0) << "shape 12 lacks (1, 3)";
}

// The image table is flat with seven entries per theme, so theme 3, colour 2 is entry 23. Entry 5
// of a row is an ordinary picture, yet a cell set to colour 5 shows the bomb picture instead.
TEST(ObjectItemsImages, EveryThemeRowNamesTheSameImages) {
    const char* row[7] = {"newimg/1.png", "newimg/2.png", "newimg/3.png", "newimg/4.png",
                          "newimg/5.png", "newimg/6.png", "newimg/1.png"};
    for (int theme = 0; theme < 8; ++theme) {
        for (int colour = 0; colour < 7; ++colour) {
            EXPECT_STREQ(ObjectItems::arrFileItems[7 * theme + colour], row[colour])
                << theme << ", " << colour;
        }
    }
    for (int frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(ObjectItems::arrFileBlockDead[frame],
                  "par/" + std::to_string(frame + 1) + ".png");
    }
}

// One cell on a layer of the running scene, placed as the board places (2, 3).
class ObjectItemsCell : public testsupport::EngineFixture {
protected:
    // The base set-up runs first because the scene it provides is used below. varScreen is static,
    // so it is put back to 0 to keep a value from another test out of the image checks.
    void SetUp() override {
        EngineFixture::SetUp();
        ObjectItems::varScreen = 0;
        board = scene()->addChild(engine::Layer::create());
        // create attaches the cell to the parent it is given, so there is no addChild here; a
        // second one would add the same node twice.
        cell = ObjectItems::create(board);
        cell->setPosition(ObjectItems::convertToPointGame({2, 3}));
    }

    // The break-up sprites on the board, in the order they were added.
    std::vector<engine::Sprite*> breakUps() const {
        std::vector<engine::Sprite*> out;
        for (const auto& child : board->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // The cell is itself a sprite and a direct child of the board, so it has to be
            // filtered out by its own type. What remains are the effect sprites.
            if (sprite && !dynamic_cast<ObjectItems*>(sprite)) {
                out.push_back(sprite);
            }
        }
        return out;
    }

    // Plain pointers into the scene's node tree, which holds the nodes; the fixture must not
    // delete them.
    engine::Layer* board = nullptr;
    ObjectItems* cell = nullptr;
};

// Colour -1 stands for empty. The hidden cell already carries the first block's picture, so the
// file name alone never tells whether a cell is occupied.
TEST_F(ObjectItemsCell, StartsEmptyHiddenOnItsParentAtZ2) {
    EXPECT_EQ(cell->getParent(), board);
    EXPECT_EQ(cell->nodeParent, board);
    EXPECT_EQ(cell->getLocalZOrder(), 2);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(cell->getIndexColor(), -1);
    EXPECT_FALSE(cell->isEat);
    EXPECT_EQ(cell->spriteDead, nullptr);
    EXPECT_EQ(cell->getFileName(), "newimg/1.png");
}

TEST_F(ObjectItemsCell, ColourShowsABlockAndNullEmptiesIt) {
    for (int colour = 0; colour <= 4; ++colour) {
        SCOPED_TRACE(colour);
        cell->setIndexColor(colour);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getIndexColor(), colour);
        EXPECT_EQ(cell->getFileName(), ObjectItems::arrFileItems[colour]);
        // Emptying inside the loop makes each colour start from an empty cell, so a flag left over
        // from the previous colour cannot satisfy the checks.
        cell->setIndexColorNull();
        EXPECT_FALSE(cell->isVisible());
        EXPECT_EQ(cell->getIndexColor(), -1);
    }
}

TEST_F(ObjectItemsCell, ChildrenSurviveNullButNotTheNextColour) {
    // A bomb's label is a child of the cell: hidden with it, gone on refill.
    cell->setIndexColor(1);
    // A plain sprite plays the part of the label, which shows that the next colour removes
    // children of any kind and not just a countdown.
    cell->addChild(engine::Sprite::create("label"));
    cell->setIndexColorNull();
    EXPECT_EQ(cell->getChildrenCount(), 1u);
    cell->setIndexColor(2);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
}

TEST_F(ObjectItemsCell, PreviewSkinIsUndoneToTheCellsOwnColour) {
    cell->setIndexColor(1);
    // The argument is a colour index into the image table, so 3 gives the fourth picture. Since
    // the cell's own index stays 1, statusNornal can restore the second picture without any saved
    // copy.
    cell->statusEatting(3);
    EXPECT_EQ(cell->getFileName(), "newimg/4.png");
    EXPECT_EQ(cell->getIndexColor(), 1) << "the preview changes the image only";
    cell->statusNornal();
    EXPECT_EQ(cell->getFileName(), "newimg/2.png");

    // An empty cell has no colour to return to and keeps its image.
    cell->setIndexColorNull();
    // The index is -1 by now, which is no valid position in the image table, so the restore has to
    // skip the lookup.
    cell->statusNornal();
    EXPECT_EQ(cell->getFileName(), "newimg/2.png");
}

TEST_F(ObjectItemsCell, BreakUpShowsSevenFramesAtMoreThan60msEachThenGoes) {
    cell->runParDead();
    ASSERT_EQ(breakUps().size(), 1u);
    engine::Sprite* effect = cell->spriteDead;
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getFileName(), "par/1.png");
    EXPECT_EQ(effect->getLocalZOrder(), 4);
    EXPECT_EQ(effect->getPosition(), Vec2(219, 608));

    // The comparison is strict. Time adds up over calls: 0.06 + 0.01 = 0.07 passes and leaves
    // 0.01, then 0.01 + 0.055 = 0.065 passes again, though 0.055 alone would not.
    cell->updateSchedule(0.06f);
    EXPECT_EQ(effect->getFileName(), "par/1.png") << "exactly 0.06 s is not enough";
    cell->updateSchedule(0.01f);
    EXPECT_EQ(effect->getFileName(), "par/2.png");
    // 0.01 s was carried over, so 0.055 s more passes the threshold.
    cell->updateSchedule(0.055f);
    EXPECT_EQ(effect->getFileName(), "par/3.png");
    // A long frame still advances a single image.
    cell->updateSchedule(0.5f);
    EXPECT_EQ(effect->getFileName(), "par/4.png");
    // indexDead counts from 0, so 3 goes with the fourth picture.
    EXPECT_EQ(cell->indexDead, 3);

    // Each of these steps exceeds the threshold by itself, so the result does not depend on how
    // much of the long frame was carried over.
    for (const char* next : {"par/5.png", "par/6.png", "par/7.png"}) {
        cell->updateSchedule(0.061f);
        EXPECT_EQ(effect->getFileName(), next);
    }
    cell->updateSchedule(0.061f);
    // The step after the seventh picture takes the sprite off the board and clears spriteDead.
    // From here the checks go through the cell and the board, as the effect pointer may no longer
    // point to a live sprite.
    EXPECT_EQ(cell->spriteDead, nullptr);
    EXPECT_TRUE(breakUps().empty());
    cell->updateSchedule(1.0f); // nothing left to step
    EXPECT_EQ(cell->spriteDead, nullptr);
}

// A running effect is recognised by spriteDead being set. A restart would put indexDead back to 0,
// and a second sprite would leave the first on the board with nothing stepping it.
TEST_F(ObjectItemsCell, ASecondBreakUpWhileOnePlaysIsIgnored) {
    cell->runParDead();
    engine::Sprite* first = cell->spriteDead;
    cell->updateSchedule(0.07f);
    cell->runParDead();
    EXPECT_EQ(cell->spriteDead, first);
    EXPECT_EQ(cell->indexDead, 1) << "not restarted";
    EXPECT_EQ(breakUps().size(), 1u);
}

// subBomb returns true only on the step that explodes. The label reads 9 both before and after the
// first step, so nine steps show 9 down to 1 and the tenth sets the bomb off.
TEST_F(ObjectItemsCell, ABombCountsDownTenStepsShowingNineToOneThenExplodes) {
    testsupport::JournalCapture journal;
    EXPECT_FALSE(cell->subBomb()) << "an empty cell";
    cell->setIndexColor(3);
    EXPECT_FALSE(cell->subBomb()) << "a block";

    cell->setIndexColor(5);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->getIndexColor(), 5);
    EXPECT_EQ(cell->getFileName(), "newimg/bomb.png");
    ASSERT_NE(cell->labelBomb, nullptr);
    EXPECT_EQ(cell->labelBomb->getString(), "9");
    EXPECT_EQ(cell->labelBomb->getPosition(), Vec2(45, 15));
    EXPECT_EQ(cell->labelBomb->getFontSize(), 30);
    EXPECT_NE(cell->spriteDead, nullptr) << "a new bomb breaks up its block";
    // Taking the sounds also empties the record, so the later checks see only what came after:
    // silence during the countdown, then the single blast.
    auto appear = journal.take({"sound"});
    ASSERT_EQ(appear.size(), 1u);
    EXPECT_EQ(appear[0]["file"], "raw/sound_bomb_appear.mp3");

    for (const char* text : {"9", "8", "7", "6", "5", "4", "3", "2", "1"}) {
        EXPECT_FALSE(cell->subBomb());
        EXPECT_EQ(cell->labelBomb->getString(), text);
    }
    EXPECT_TRUE(journal.take({"sound"}).empty());
    EXPECT_TRUE(cell->subBomb()) << "the tenth step";
    EXPECT_FALSE(cell->isVisible());
    // An exploded bomb keeps its colour index while hidden, unlike a cleared cell, which goes to
    // -1. Code that asks whether a cell is occupied therefore has to tell these two hidden states
    // apart.
    EXPECT_EQ(cell->getIndexColor(), 5);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
    auto blast = journal.take({"sound"});
    ASSERT_EQ(blast.size(), 1u);
    EXPECT_EQ(blast[0]["file"], "raw/sound_bomb_explo.mp3");
    // Visibility is what stops the countdown here, since the index is still 5. Without that
    // condition the same bomb could explode again.
    EXPECT_FALSE(cell->subBomb()) << "an exploded bomb is hidden";

    std::vector<engine::SkeletonAnimation*> explosions;
    for (const auto& child : board->getChildren()) {
        if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(child.get())) {
            explosions.push_back(s);
        }
    }
    ASSERT_EQ(explosions.size(), 1u);
    engine::SkeletonAnimation* explosion = explosions[0];
    EXPECT_EQ(explosion->getJsonFile(), "newimg/skeleton.json");
    EXPECT_EQ(explosion->getLocalZOrder(), 5);
    EXPECT_EQ(explosion->getPosition(), Vec2(219, 608));
    // Sixty steps make one second: the explosion is still attached after 59 and removed by the
    // next one.
    step(59);
    EXPECT_EQ(explosion->getParent(), board);
    step(1);
    // Searches the board again instead of asking the explosion for its parent, because the removed
    // node may already be destroyed.
    for (const auto& child : board->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::SkeletonAnimation*>(child.get()), nullptr)
            << "gone after 1 s";
    }
}

TEST_F(ObjectItemsCell, ClearingEmptiesAtOnceAndBreaksUpAfterTheDelay) {
    cell->runActionEat(0, 0.1f);
    EXPECT_EQ(cell->getNumberOfRunningActions(), 0u) << "an empty cell is left alone";

    // A bomb is used because it brings a label as a child, which the last check needs.
    cell->setIndexColor(5);
    cell->updateSchedule(1.0f); // the bomb's own break-up moves on
    // The bomb's own effect must end first, or spriteDead would be set whatever the clearing did,
    // and a new break-up would be ignored. The long step above reaches picture 2, five of these
    // reach picture 7, the sixth removes the sprite and two are spare.
    for (int i = 0; i < 8; ++i) {
        cell->updateSchedule(0.07f);
    }
    ASSERT_EQ(cell->spriteDead, nullptr);
    cell->runActionEat(7, 0.1f);
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(cell->getIndexColor(), -1);
    // Five steps are 5 / 60 = 0.083 s, short of the 0.1 s delay; the sixth reaches it. Only the
    // effect waits, as the cell is already empty before the first step.
    step(5);
    EXPECT_EQ(cell->spriteDead, nullptr);
    step(1);
    EXPECT_NE(cell->spriteDead, nullptr) << "0.1 s later";
    cell->setIndexColor(1);
    // The break-up sprite is a child of the board, not of the cell, so it does not enter this
    // count even though it has just started.
    EXPECT_EQ(cell->getChildrenCount(), 0u) << "the countdown label went with the refill";
}

} // namespace
