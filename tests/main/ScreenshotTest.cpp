// A screenshot of the block-puzzle scene, compared pixel by pixel with what
// its pictures say must be there: the dimmed backdrop where nothing covers it
// and the board frame's opaque pixels over the board. The pictures are read
// from the same asset roots the program uses, so the test follows the art.
#include "support/ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture converted to RGBA, read like the screen: (x, y) from the top left.
class Picture {
public:
    explicit Picture(const std::string& path) : surface_(load(path)) {}
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgba at(int x, int y) const {
        auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    static SurfacePtr load(const std::string& path) {
        SurfacePtr raw(IMG_Load(path.c_str()), SDL_FreeSurface);
        if (!raw) {
            return {nullptr, SDL_FreeSurface};
        }
        return {SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ABGR8888, 0), SDL_FreeSurface};
    }
    SurfacePtr surface_;
};

std::string findAsset(const std::string& name) {
    std::stringstream roots(TESSELLON_ASSET_ROOTS);
    for (std::string root; std::getline(roots, root, ':');) {
        if (std::filesystem::exists(root + "/" + name)) {
            return root + "/" + name;
        }
    }
    return "";
}

bool near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(Screenshot, ShowsTheDimmedBackdropAndTheBoardFrameWhereTheyBelong) {
    const std::string dir = testsupport::makeTempDir("tessellon-shot-");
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
                Rgba b = backdrop.at(x - backdropLeft, y - backdropTop);
                Rgba want{b.r * 166 / 255, b.g * 166 / 255, b.b * 166 / 255, 255};
                EXPECT_TRUE(near(screen.at(x, y), want, 2)) << "backdrop at " << x << "," << y;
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
            Rgba f = frame.at(fx, fy);
            if (f.a == 255) {
                EXPECT_TRUE(near(screen.at(frameLeft + fx, frameTop + fy), f, 2))
                    << "frame at " << fx << "," << fy;
                ++opaque;
            }
        }
    }
    EXPECT_GT(opaque, 200) << "the frame must have a visible opaque border";
    std::filesystem::remove_all(dir);
}

} // namespace
