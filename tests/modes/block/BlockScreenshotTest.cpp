// A frame of the block scene as the program draws it: after a piece is
// placed, its cell shows the block's picture pixel for pixel where the board
// puts the cell, and an empty cell does not. Catches a scene that keeps the
// right state but draws nothing, or draws it in the wrong place. Pictures
// come from the asset roots the program reads.
#include "support/AssetRoots.h"
#include "support/Picture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::findAsset;
using testsupport::Picture;
using testsupport::shownShare;

TEST(BlockScreenshot, APlacedBlockShowsItsPictureOnItsCell) {
    testsupport::TempDir dir;
    // From the menu's icon of mode 0. The first run uses up the tutorial,
    // whose veil would dim the board.
    const std::string startMode0 = testsupport::menuToBlockMode0;
    ASSERT_EQ(testsupport::runScript(startMode0, dir.str()).status, 0);

    // A fresh process deals a single cell of colour 3 into slot 0; it goes
    // to cell (4, 4), centred at (351, 674), the finger 264 below.
    const std::string shot = (dir / "placed.png").string();
    auto run = testsupport::runScript(startMode0 +
                                          "down 204 220\n"
                                          "move 351 410\n"
                                          "up 351 410\n"
                                          "frames 60\n"
                                          "dump\n"
                                          "screenshot " +
                                          shot + "\n",
                                      dir.str());
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["layer"], "ScenePlay");
    const auto& placed = dumps[0]["state"]["arrItems"][4][4];
    ASSERT_EQ(placed["visible"], true);
    ASSERT_EQ(placed["indexColor"], 3);

    Picture screen(shot);
    Picture block(findAsset("newimg/4.png"));
    ASSERT_TRUE(screen.ok() && block.ok());
    EXPECT_GT(shownShare(screen, block, 351, 674), 0.95) << "the placed cell";
    EXPECT_LT(shownShare(screen, block, 87, 1004), 0.2) << "an empty cell";
}

} // namespace
