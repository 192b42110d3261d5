// Screenshots of the pause panel and of the menu it leads home to, compared
// with their pictures: the panel's buttons stand opaque over the translucent
// panel and the veil, and the menu shows its logo and its seven icons where
// they belong. The pictures come from the asset roots the program reads.
#include "support/ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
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

// The share of the picture's opaque pixels that the screen shows unchanged
// with the picture centred at design point (x, y); -1 if it has none.
double shownShare(const Picture& screen, const std::string& asset, int x, int y) {
    Picture picture(findAsset(asset));
    if (!picture.ok()) {
        ADD_FAILURE() << "no picture " << asset;
        return -1;
    }
    const int left = x - picture.width() / 2;
    const int top = (1280 - y) - picture.height() / 2;
    int opaque = 0;
    int same = 0;
    for (int py = 0; py < picture.height(); py += 3) {
        for (int px = 0; px < picture.width(); px += 3) {
            const Uint8* p = picture.at(px, py);
            if (p[3] != 255) {
                continue;
            }
            ++opaque;
            const Uint8* s = screen.at(left + px, top + py);
            same += std::abs(p[0] - s[0]) <= 3 && std::abs(p[1] - s[1]) <= 3 &&
                    std::abs(p[2] - s[2]) <= 3;
        }
    }
    return opaque == 0 ? -1 : static_cast<double>(same) / opaque;
}

TEST(FrameScreenshot, OpaquePauseButtonsThenTheMenuHome) {
    const std::string dir = testsupport::makeTempDir("tessellon-frame-shot-");
    // Whichever scene comes first, end up in a block-puzzle game without
    // its tutorial.
    auto first = testsupport::runScript("set istutorial bool false\ndump\n", dir);
    ASSERT_EQ(first.status, 0) << first.err;
    std::string script;
    if (first.ofType("dump").at(0)["layer"] == "SceneMenu") {
        script = "tap 384 970\nframes 1\n";
    }
    script += "key\nframes 20\nscreenshot " + dir + "/paused.png\n" + "tap 518 180\nframes 2\n" +
              "screenshot " + dir + "/menu.png\n";
    auto run = testsupport::runScript(script, dir);
    ASSERT_EQ(run.status, 0) << run.err;

    Picture paused(dir + "/paused.png");
    ASSERT_TRUE(paused.ok());
    struct Item {
        const char* asset;
        int x;
        int y;
    };
    const Item buttons[] = {
        {"pause/pause_continue.png", 518, 1020}, {"pause/pause_replay.png", 518, 880},
        {"pause/pause_music_on.png", 518, 740},  {"pause/pause_ranking.png", 518, 600},
        {"pause/pause_mystore.png", 518, 460},   {"pause/pause_rateme.png", 518, 320},
        {"pause/pause_home.png", 518, 180},      {"pause/pause_logo.png", 518, 1180},
    };
    for (const Item& b : buttons) {
        EXPECT_GT(shownShare(paused, b.asset, b.x, b.y), 0.9) << b.asset;
    }

    Picture menu(dir + "/menu.png");
    ASSERT_TRUE(menu.ok());
    for (int i = 0; i < 7; ++i) {
        std::string icon = "menu/mode_0" + std::to_string(i) + ".png";
        EXPECT_GT(shownShare(menu, icon, 384, 970 - 110 * i), 0.9) << icon;
    }
    const Item bottom[] = {
        {"menu/button_highscore.png", 96, 175},
        {"menu/button_rate.png", 288, 175},
        {"menu/button_more_game.png", 480, 175},
        {"menu/button_exit.png", 672, 175},
    };
    for (const Item& b : bottom) {
        EXPECT_GT(shownShare(menu, b.asset, b.x, b.y), 0.9) << b.asset;
    }
    std::filesystem::remove_all(dir);
}

} // namespace
