// What a new block scene is made of, in the order it is built: the order is
// the drawing order among equal z-orders, so the shadows must come after the
// cells they are drawn over.
#include "engine/scene/MenuItemSprite.h"
#include "support/BlockSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Builds a scene in each mode and checks its child list by index, then the score labels, the pause
// parts and the clock, all before any frame has run.
class ScenePlaySetup : public testsupport::BlockSceneFixture {};

TEST_F(ScenePlaySetup, EveryModeBuildsTheSameBoardTrayAndScoreOnlyMode2AddsTheClock) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        start(mode);
        EXPECT_EQ(play->modeGame, mode);
        // The deal draws shapes 0 to 22 in every mode; higher ones, such as the 35 in the
        // placement tests, are set by hand.
        EXPECT_EQ(ScenePlay::numTypeMax, 23);
        const auto& children = play->getChildren();
        // The checks below index the list directly up to 108: 3 backdrops, 100 cells, then 3 pairs
        // of piece and shadow. A shorter list has to stop the test here.
        ASSERT_GT(children.size(), 110u);

        struct Backdrop {
            const char* image;
            Vec2 at;
        };
        const Backdrop backdrop[] = {
            {"pop/bg_game.jpg", {384, 640}},
            {"newimg/net.png", {384, 706}},
            {"newimg/map.png", {384, 706}},
        };
        for (int i = 0; i < 3; ++i) {
            auto* sprite = dynamic_cast<engine::Sprite*>(children[i].get());
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getFileName(), backdrop[i].image);
            EXPECT_EQ(sprite->getPosition(), backdrop[i].at);
            EXPECT_EQ(sprite->getLocalZOrder(), 0);
        }
        EXPECT_EQ(children[0]->getColor(), engine::Color3B(166, 166, 166));

        // The cells column by column, then per slot a piece and its shadow.
        for (int i = 0; i < 100; ++i) {
            // i / 10 is the column and i % 10 the row: i = 37 is arrItems[3][7], at children[40].
            EXPECT_EQ(children[3 + i].get(), play->arrItems[i / 10][i % 10]);
        }
        // Cells are 66 apart from (87, 410): 87 + 3 * 66 = 285 and 410 + 7 * 66 = 872.
        EXPECT_EQ(play->arrItems[3][7]->getPosition(), Vec2(285, 872));
        for (int slot = 0; slot < 3; ++slot) {
            // Pieces have z-order 4 and shadows 2, yet each piece comes first: the list is in the
            // order of adding, not sorted by z-order.
            EXPECT_EQ(children[103 + 2 * slot].get(), play->arrItemTouch[slot]);
            EXPECT_EQ(children[104 + 2 * slot].get(), play->arrItemShadow[slot]);
        }

        EXPECT_EQ(spritesShowing("newimg/cup.png").size(), 1u);
        EXPECT_EQ(play->labelScore->getString(), "00");
        EXPECT_EQ(play->labelScore->getAnchorPoint(), Vec2(0, 0));
        // Both labels sit 60 from the middle, x = 384. Anchored at its left edge, the score grows
        // to the right; the best, anchored at its right edge, grows to the left, so long numbers
        // do not run into each other.
        EXPECT_EQ(play->labelScore->getPosition(), Vec2(444, 1080));
        EXPECT_EQ(play->labelScoreMax->getString(), "30");
        EXPECT_EQ(play->labelScoreMax->getAnchorPoint(), Vec2(1, 0));
        EXPECT_EQ(play->labelScoreMax->getPosition(), Vec2(324, 1080));
        EXPECT_EQ(play->labelScoreMax->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_EQ(play->labelScoreMax->getLocalZOrder(), 3);

        ASSERT_NE(play->itemPause, nullptr);
        EXPECT_EQ(play->itemPause->getPosition(), Vec2(698, 1210));
        // The pause item sits inside a parent node, so the parent's z-order places it among the
        // scene's children. The dim layer at 6 covers it and the pieces at 4.
        EXPECT_EQ(play->itemPause->getParent()->getLocalZOrder(), 3);
        EXPECT_EQ(play->layerDim->getLocalZOrder(), 6);
        EXPECT_EQ(play->layerDim->getOpacity(), 160);
        EXPECT_FALSE(play->layerDim->isVisible());
        ASSERT_NE(play->layerPause, nullptr);
        EXPECT_FALSE(play->layerPause->isVisible());

        EXPECT_EQ(spritesShowing("newimg/icon_time.png").size(), mode == 2 ? 1u : 0u);
        EXPECT_EQ(labelsStartingWith("Time:").size(), mode == 2 ? 1u : 0u);
        EXPECT_FALSE(play->isGameLose);
        EXPECT_EQ(play->score, 0);
    }
}

} // namespace
