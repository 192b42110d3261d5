// A screenshot of the block-puzzle scene, compared pixel by pixel with what
// its pictures say must be there: the dimmed backdrop where nothing covers it
// and the board frame's opaque pixels over the board. The pictures are read
// from the same asset roots the program uses, so the test follows the art.
#include "support/AssetRoots.h"
#include "support/Picture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::findAsset;
using testsupport::Picture;
using testsupport::Pixel;
using testsupport::sameColour;

TEST(Screenshot, ShowsTheDimmedBackdropAndTheBoardFrameWhereTheyBelong) {
    testsupport::TempDir store;
    const std::string dir = store.str();
    const std::string shot = dir + "/first.png";
    // From the menu into mode 0, past the one-time tutorial.
    auto run = testsupport::runScript("set istutorial bool false\ntap 384 970\nframes 90\n"
                                      "screenshot " +
                                          shot + "\n",
                                      dir);
    ASSERT_EQ(run.status, 0) << run.err;

    Picture screen(shot);
    Picture backdrop(findAsset("pop/bg_game.jpg"));
    Picture frame(findAsset("newimg/map.png"));
    Picture net(findAsset("newimg/net.png"));
    ASSERT_TRUE(screen.ok() && backdrop.ok() && frame.ok() && net.ok());
    ASSERT_EQ(screen.width(), 768);
    ASSERT_EQ(screen.height(), 1280);

    // The backdrop is centred at (384, 640) and tinted 166/255. Nothing else
    // is drawn below the tray or in the margins beside the board (screen
    // pixels, from the top left).
    const int backdropLeft = 384 - backdrop.width() / 2;
    const int backdropTop = 640 - backdrop.height() / 2;
    struct Strip {
        int left, top, right, bottom;
    };
    int checked = 0;
    for (Strip s : {Strip{0, 1160, 768, 1280}, Strip{0, 230, 24, 920}, Strip{746, 230, 768, 920}}) {
        for (int y = s.top; y < s.bottom; y += 5) {
            for (int x = s.left; x < s.right; x += 5) {
                Pixel b = backdrop.at(x - backdropLeft, y - backdropTop);
                Pixel want{b.r * 166 / 255, b.g * 166 / 255, b.b * 166 / 255, 255};
                EXPECT_TRUE(sameColour(screen.at(x, y), want, 2))
                    << "backdrop at " << x << "," << y;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 4000);

    // The frame is centred at (384, 706) in design space, 574 pixels from the
    // top of the screen; wherever it is opaque it covers all below it.
    const int frameLeft = 384 - frame.width() / 2;
    const int frameTop = (1280 - 706) - frame.height() / 2;
    int opaque = 0;
    for (int fy = 0; fy < frame.height(); fy += 3) {
        for (int fx = 0; fx < frame.width(); fx += 3) {
            Pixel f = frame.at(fx, fy);
            if (f.a == 255) {
                EXPECT_TRUE(sameColour(screen.at(frameLeft + fx, frameTop + fy), f, 2))
                    << "frame at " << fx << "," << fy;
                ++opaque;
            }
        }
    }
    EXPECT_GT(opaque, 200) << "the frame must have a visible opaque border";
}

} // namespace
