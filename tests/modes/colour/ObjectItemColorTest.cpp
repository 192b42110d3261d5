// A colour cell on its own: the role its grid point gives it, and its timed
// changes (growing in, sliding over, shrinking away) frame by frame.
#include "modes/colour/ObjectItemColor.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class ObjectItemColorTest : public testsupport::EngineFixture {
protected:
    // The cell gets its role from the point but no colour, so it starts hidden; its position is
    // left to the test.
    ObjectItemColor* cellAt(BoardPoint p) {
        ObjectItemColor* cell = ObjectItemColor::create(scene());
        cell->setScaleType(p);
        return cell;
    }
};

// Border cells rest at half size. Corners keep full size but have isShow false, so they take a
// colour and its image without becoming visible.
TEST_F(ObjectItemColorTest, AGridPointGivesTheCellItsSizeAndWhetherItMayShow) {
    struct Case {
        BoardPoint p;
        bool isShow;
        float scaleItem;
    };
    const Case cases[] = {
        {{3, 3}, true, 1.0f}, {{1, 6}, true, 1.0f},  {{0, 3}, true, 0.5f},
        {{4, 7}, true, 0.5f}, {{7, 0}, false, 1.0f}, {{0, 7}, false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.column) + ", " + std::to_string(c.p.row));
        ObjectItemColor* cell = cellAt(c.p);
        EXPECT_EQ(cell->getLocalZOrder(), 2);
        EXPECT_EQ(cell->nodeParent, scene());
        EXPECT_EQ(cell->isShow, c.isShow);
        EXPECT_FLOAT_EQ(cell->scaleItem, c.scaleItem);
        EXPECT_FALSE(cell->isVisible());
        cell->setTypeItem(2);
        EXPECT_EQ(cell->isVisible(), c.isShow);
        // Image numbers start at 1, so colour 2 uses 3.png.
        EXPECT_EQ(cell->getFileName(), "color/3.png");
        EXPECT_FLOAT_EQ(cell->getScale(), c.scaleItem);
        cell->setTypeItem(-1);
        EXPECT_FALSE(cell->isVisible());
        EXPECT_EQ(cell->indexColor, -1);
    }
}

// Times are counted in frames of 1/60 s: growing takes 24, sliding 12 and shrinking 18. The two
// cells share one counter, so a callback that runs twice or after being cancelled shows up in it.
TEST_F(ObjectItemColorTest, GrowsSlidesAndShrinksOverTheirTimes) {
    ObjectItemColor* border = cellAt({0, 4});
    border->setActionStart(1);
    EXPECT_TRUE(border->isVisible());
    EXPECT_FLOAT_EQ(border->getScale(), 0.01f);
    step(24);
    EXPECT_FLOAT_EQ(border->getScale(), 0.5f) << "grown in 0.4 s";

    ObjectItemColor* field = cellAt({1, 4});
    // The cell jumps to the start point at once and is at full size from the first frame; after 6
    // of 12 frames it is halfway, at (48 + 144) / 2 = 96.
    field->setTypeWithMove(1, {48, 634}, {144, 634});
    EXPECT_EQ(field->getPosition(), engine::Vec2(48, 634));
    EXPECT_FLOAT_EQ(field->getScale(), 1.0f);
    step(6);
    EXPECT_NEAR(field->getPositionX(), 96, 0.5);
    step(6);
    EXPECT_EQ(field->getPosition(), engine::Vec2(144, 634));

    int emptied = 0;
    field->isEat = true;
    field->setItemEat([&] { ++emptied; });
    // The flag is cleared when the shrinking starts, while the colour stays until it ends.
    EXPECT_FALSE(field->isEat);
    step(17);
    EXPECT_TRUE(field->isVisible()) << "still shrinking";
    EXPECT_EQ(field->indexColor, 1);
    step(1);
    EXPECT_FALSE(field->isVisible());
    EXPECT_EQ(field->indexColor, -1);
    EXPECT_EQ(emptied, 1);
    // Further frames must not run the callback again.
    step(30);
    EXPECT_EQ(emptied, 1);

    // A new colour stops what the cell was doing and rests at its size.
    border->setItemEat([&] { ++emptied; });
    step(5);
    border->setTypeItem(3);
    // 5 of the 18 frames have passed, so 30 more would be enough for a shrink still running to
    // hide the cell and raise the counter to 2.
    step(30);
    EXPECT_TRUE(border->isVisible());
    EXPECT_FLOAT_EQ(border->getScale(), 0.5f);
    EXPECT_EQ(emptied, 1);
}

} // namespace
