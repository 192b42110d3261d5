// A frame of the block scene as the program draws it: after a piece is
// placed, its cell shows the block's picture pixel for pixel where the board
// puts the cell, and an empty cell does not. Catches a scene that keeps the
// right state but draws nothing, or draws it in the wrong place. Pictures
// come from the asset roots the program reads.
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA pixels read from the top left, like the screen.
class Picture {
public:
    explicit Picture(const std::string& path) : surface_(load(path)) {}
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    const Uint8* at(int x, int y) const {
        return static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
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

// Of the picture's opaque pixels, the share the screen shows unchanged with
// the picture centred on design point (x, y).
double matchAt(const Picture& screen, const Picture& picture, int x, int y) {
    const int left = x - picture.width() / 2;
    const int top = (1280 - y) - picture.height() / 2;
    int opaque = 0;
    int same = 0;
    for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
            const Uint8* p = picture.at(px, py);
            if (p[3] != 255) {
                continue;
            }
            const Uint8* s = screen.at(left + px, top + py);
            ++opaque;
            same += std::abs(p[0] - s[0]) <= 3 && std::abs(p[1] - s[1]) <= 3 &&
                    std::abs(p[2] - s[2]) <= 3;
        }
    }
    return opaque ? static_cast<double>(same) / opaque : 0.0;
}

TEST(BlockScreenshot, APlacedBlockShowsItsPictureOnItsCell) {
    testsupport::TempDir dir;
    // From the menu's icon of mode 0. The first run uses up the tutorial,
    // whose veil would dim the board.
    const std::string startMode0 = "tap 384 970\nframes 1\n";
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
    EXPECT_GT(matchAt(screen, block, 351, 674), 0.95) << "the placed cell";
    EXPECT_LT(matchAt(screen, block, 87, 1004), 0.2) << "an empty cell";
}

} // namespace
