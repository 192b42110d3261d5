// What a new line scene is made of, and the draws that make its first
// board, checked against a model of the set-up that draws from a fresh
// generator in the same order.
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "support/LineSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Both tests build the scene through the fixture's start() and then read the scene's fields
// directly. One replays the random draws by hand and compares the board cell by cell. The other
// walks the scene's child list by index, so it depends on the order in which the nodes were added.
class SceneLineSetup : public testsupport::LineSceneFixture {};

TEST_F(SceneLineSetup, TheFirstBoardTakesSixtyFourColoursThenThreeFullAndThreeSmallBalls) {
    start();
    // Taken right after the set-up, this draw marks how far the generator has advanced. The model
    // must reach the same value at the end, so nothing in between may draw beyond the model's own
    // calls.
    const long sceneNext = lrand48();
    // The model: a colour per cell column by column, then places (column,
    // then row) until three empty ones were found, each with a colour.
    resetRandom();
    int colour[8][8];
    for (auto& column : colour) {
        for (int& c : column) {
            c = static_cast<int>(lrand48() % 6);
        }
    }
    // Text rows run from the top down while y counts from the bottom, so y = 0 is written to
    // rows[7].
    std::vector<std::string> rows(8, std::string(8, '.'));
    for (char base : {'0', 'a'}) {
        // The count rises only when a ball is placed. An occupied cell costs two draws, takes no
        // colour and is tried again.
        for (int placed = 0; placed < 3;) {
            int x = static_cast<int>(lrand48() % 8);
            int y = static_cast<int>(lrand48() % 8);
            char& k = rows[static_cast<size_t>(7 - y)][static_cast<size_t>(x)];
            if (k == '.') {
                // This replaces the colour from the first pass. With base 'a', a draw of 2 writes
                // 'c'.
                colour[x][y] = static_cast<int>(lrand48() % 6);
                k = static_cast<char>(base + colour[x][y]);
                ++placed;
            }
        }
    }
    EXPECT_EQ(boardRows(), rows);
    // Cells without a ball are compared too: they keep their first-pass colour in both the board
    // and the sprites.
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            EXPECT_EQ(line->board[x][y].indexColor, colour[x][y]) << x << "," << y;
            EXPECT_EQ(line->arrItems[x][y]->indexColor, colour[x][y]) << x << "," << y;
        }
    }
    EXPECT_EQ(lrand48(), sceneNext) << "the set-up drew exactly as the model";
    EXPECT_EQ(line->findBoardMismatch(), "");
    EXPECT_EQ(line->status, SceneLine::statusChoose);
    EXPECT_EQ(line->modeGame, 5);
    EXPECT_EQ(line->numColor, 6);
}

TEST_F(SceneLineSetup, NodesStandWhereTheSceneDrawsThem) {
    start(1234);
    const auto& children = line->getChildren();
    // Labels, backdrop, board, 64 cells, the moving ball, the pause bar, the
    // veil, the pause panel, the keyboard's layer.
    ASSERT_EQ(children.size(), 2u + 2u + 64u + 1u + 1u + 1u + 1u + 1u);
    // The list is in order of adding, not of z: labelScore with z 3 comes before the backdrop with
    // z 0.
    EXPECT_EQ(children[0].get(), line->labelScoreMax);
    EXPECT_EQ(line->labelScoreMax->getString(), "HI-Score: 1234");
    EXPECT_EQ(line->labelScoreMax->getPosition(), Vec2(50, 1140));
    EXPECT_EQ(line->labelScoreMax->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(line->labelScoreMax->getColor(), engine::Color3B(255, 255, 0));
    EXPECT_EQ(children[1].get(), line->labelScore);
    EXPECT_EQ(line->labelScore->getString(), "000000");
    EXPECT_EQ(line->labelScore->getPosition(), Vec2(384, 1050));
    EXPECT_EQ(line->labelScore->getLocalZOrder(), 3);

    struct Backdrop {
        const char* image;
        Vec2 at;
    };
    const Backdrop backdrop[] = {{"pop/bg_game.jpg", {384, 640}}, {"line/map3.png", {384, 500}}};
    for (int i = 0; i < 2; ++i) {
        auto* sprite = dynamic_cast<engine::Sprite*>(children[2 + i].get());
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getFileName(), backdrop[i].image);
        EXPECT_EQ(sprite->getPosition(), backdrop[i].at);
        EXPECT_EQ(sprite->getLocalZOrder(), 0);
    }
    for (int i = 0; i < 64; ++i) {
        // Cells were added column by column: i = 29 is column 3, row 5, at children[33].
        ObjectLine* cell = line->arrItems[i / 8][i % 8];
        EXPECT_EQ(children[4 + i].get(), cell);
        EXPECT_EQ(cell->getLocalZOrder(), 1);
        EXPECT_EQ(cell->getFileName(), ObjectLine::arrFileItems[cell->indexColor]);
    }
    // Cells are 80 apart, so column 3, row 5 lies at 104 + 240 and 220 + 400. Unlike the two
    // corners, it would expose swapped axes.
    EXPECT_EQ(line->arrItems[0][0]->getPosition(), Vec2(104, 220));
    EXPECT_EQ(line->arrItems[7][7]->getPosition(), Vec2(664, 780));
    EXPECT_EQ(line->arrItems[3][5]->getPosition(), Vec2(344, 620));

    // Four nodes and 64 cells come first, hence index 68.
    EXPECT_EQ(children[68].get(), line->itemMove);
    EXPECT_EQ(line->itemMove->getLocalZOrder(), 5);
    EXPECT_EQ(line->itemMove->getFileName(), "pop/1.png");
    EXPECT_FALSE(line->itemMove->isVisible());

    auto* bar = dynamic_cast<engine::Menu*>(children[69].get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getLocalZOrder(), 3);
    EXPECT_EQ(bar->getPosition(), Vec2(0, 0));
    // The pause item hangs under the bar, so it is not counted among the scene's own children.
    EXPECT_EQ(line->itemPause->getParent(), bar);
    EXPECT_EQ(line->itemPause->getPosition(), Vec2(690, 1210));
    EXPECT_FLOAT_EQ(line->itemPause->getScale(), 0.8f);

    EXPECT_EQ(children[70].get(), line->layerDim);
    EXPECT_EQ(line->layerDim->getLocalZOrder(), 8);
    EXPECT_FALSE(line->layerDim->isVisible());
    EXPECT_EQ(children[71].get(), line->layerPause);
    EXPECT_FALSE(line->layerPause->isVisible());
}

} // namespace
