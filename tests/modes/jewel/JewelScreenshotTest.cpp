// A frame of the jewel scene as the program draws it: the first piece of a
// fresh process (colours 0, 2, 5 from the bottom) dropped into column 3
// shows its jewels pixel for pixel on their cells, the next piece shows its
// bottom jewel where it entered, and an empty cell shows no jewel. Catches a
// scene that keeps the right state but draws nothing, or draws it in the
// wrong place. Pictures come from the asset roots the program reads.
#include "support/AssetRoots.h"
#include "support/MenuIcons.h"
#include "support/Picture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::findAsset;
using testsupport::Picture;
using testsupport::shownShare;

TEST(JewelScreenshot, ALandedPieceShowsItsJewelsOnTheirCells) {
    testsupport::TempDir dir;
    const std::string shot = (dir / "jewel.png").string();
    auto run = testsupport::runScript(testsupport::iconTap(6) +
                                          "\nframes 1\n"
                                          "down 384 700\n"
                                          "move 384 600\n"
                                          "up 384 600\n"
                                          "frames 40\n"
                                          "dump\n"
                                          "screenshot " +
                                          shot + "\n",
                                      dir.str());
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["layer"], "SceneJewelry");
    const auto& state = dumps[0]["state"];
    ASSERT_EQ(state["arrItems"][3][2]["indexColor"], 5);
    ASSERT_EQ(state["jewelMove"]["pointMove"], nlohmann::json::array({3, 11}));
    ASSERT_EQ(state["jewelMove"]["arrColor"][0], 2);

    Picture screen(shot);
    ASSERT_TRUE(screen.ok());
    struct Case {
        const char* picture;
        int x;
        int y;
        bool shown;
        const char* what;
    };
    const Case cases[] = {
        {"jewelry/1.png", 344, 200, true, "the bottom jewel on (3, 0)"},
        {"jewelry/3.png", 344, 280, true, "the middle jewel on (3, 1)"},
        {"jewelry/6.png", 344, 360, true, "the top jewel on (3, 2)"},
        {"jewelry/3.png", 344, 1000, true, "the next piece's bottom jewel"},
        {"jewelry/1.png", 104, 200, false, "the empty cell (0, 0)"},
    };
    for (const Case& c : cases) {
        Picture jewel(findAsset(c.picture));
        ASSERT_TRUE(jewel.ok()) << c.picture;
        if (c.shown) {
            EXPECT_GT(shownShare(screen, jewel, c.x, c.y), 0.95) << c.what;
        } else {
            EXPECT_LT(shownShare(screen, jewel, c.x, c.y), 0.2) << c.what;
        }
    }
}

} // namespace
