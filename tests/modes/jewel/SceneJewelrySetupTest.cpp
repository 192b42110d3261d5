// The jewel scene as it is built: the well, the two pieces, the score texts,
// the veil and the pause button, and the records it reads.
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "support/JewelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class SceneJewelrySetup : public testsupport::JewelSceneFixture {};

TEST_F(SceneJewelrySetup, BuildsAnEmptyWellUnderTheFirstPiece) {
    // ASSERT rather than EXPECT, because every check below dereferences `jewel`. The 1234 passed
    // in is the stored best, which `scoreMax` must read back.
    ASSERT_NE(start(1234), nullptr);
    EXPECT_EQ(jewel->modeGame, 6);
    EXPECT_EQ(jewel->scoreMax, 1234);
    EXPECT_EQ(jewel->score, 0);
    EXPECT_EQ(jewel->scoreShow, 0);
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    // -1 stands for no followed finger; 0 would be a real finger id.
    EXPECT_EQ(jewel->idTouch, -1);
    EXPECT_FLOAT_EQ(jewel->timeStatus, 0.0f);

    // The size must hold before the loop, which indexes all 8 x 12 cells.
    ASSERT_EQ(jewel->arrItems.columns(), 8);
    ASSERT_EQ(jewel->arrItems.rows(), 12);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 12; ++r) {
            const ObjectJewel* cell = jewel->arrItems.at(c, r);
            EXPECT_FALSE(cell->isVisible());
            // Cells are 80 pixels apart, counted from (104, 200) at the bottom left, so (3, 10)
            // lies at (344, 1000).
            EXPECT_EQ(cell->getPosition(), engine::Vec2(80 * c + 104, 80 * r + 200));
            EXPECT_EQ(cell->getParent(), jewel);
            EXPECT_EQ(jewel->wellColours.at(c, r), kEmpty);
        }
    }
    // Row 12 is outside the well but still converts to a position, since a piece entering at row
    // 11 has its top jewel there.
    EXPECT_EQ(SceneJewelry::convertToPointGame({0, 12}), engine::Vec2(104, 1160));
    EXPECT_TRUE(SceneJewelry::isInMatrix({7, 11}));
    EXPECT_FALSE(SceneJewelry::isInMatrix({8, 0}));
    EXPECT_FALSE(SceneJewelry::isInMatrix({0, 12}));
    EXPECT_FALSE(SceneJewelry::isInMatrix({-1, 0}));
    // Up, down, right, left, compared index by index, so a reordering fails too.
    const BoardPoint neighbours[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(SceneJewelry::arrNeibor[i], neighbours[i]) << i;
    }

    // A fresh process deals 0, 2, 5, then 2, 4 and a third colour.
    EXPECT_TRUE(jewel->jewelMove->isVisible());
    EXPECT_EQ(jewel->jewelMove->arrColor, (PieceColours{0, 2, 5}));
    // The point names the middle jewel: the first piece fills rows 9 to 11, while later ones enter
    // a row higher.
    EXPECT_EQ(piece(), SceneJewelry::pointFirst);
    EXPECT_EQ(jewel->jewelMove->getPosition(), engine::Vec2(344, 1000));
    EXPECT_TRUE(jewel->jewelNext->isVisible());
    EXPECT_EQ(jewel->jewelNext->arrColor[0], 2);
    EXPECT_EQ(jewel->jewelNext->arrColor[1], 4);
    EXPECT_EQ(jewel->jewelNext->getPosition(), engine::Vec2(104, 1160));
    EXPECT_FLOAT_EQ(jewel->jewelNext->getScale(), 0.5f);
}

TEST_F(SceneJewelrySetup, TextsVeilAndPauseButtonStandWhereTheModeHasThem) {
    start();
    EXPECT_EQ(jewel->scoreMax, 30) << "the default best";
    EXPECT_EQ(jewel->labelScoreMax->getString(), "000030");
    EXPECT_EQ(jewel->labelScoreMax->getPosition(), engine::Vec2(384, 1220));
    EXPECT_EQ(jewel->labelScore->getString(), "000000");
    EXPECT_EQ(jewel->labelScore->getPosition(), engine::Vec2(384, 1140));
    EXPECT_FALSE(jewel->layerDim->isVisible());
    // Above the floating texts at 4 and the pause button's parent at 3.
    EXPECT_EQ(jewel->layerDim->getLocalZOrder(), 6);
    EXPECT_EQ(jewel->itemPause->getPosition(), engine::Vec2(698, 1210));
    EXPECT_EQ(jewel->itemPause->getParent()->getLocalZOrder(), 3);

    int backdrops = 0;
    for (const auto& child : jewel->getChildren()) {
        // The cast gives null for children that are not sprites, such as the labels.
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        if (!sprite || sprite->getLocalZOrder() != 0) {
            continue;
        }
        if (sprite->getFileName() == "pop/bg_game.jpg") {
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(384, 640));
            ++backdrops;
        } else if (sprite->getFileName() == "jewelry/m_j.png") {
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(384, 520));
            ++backdrops;
        }
    }
    // A missing backdrop would skip its position check in the loop unnoticed; the count makes that
    // fail.
    EXPECT_EQ(backdrops, 2);
}

} // namespace
