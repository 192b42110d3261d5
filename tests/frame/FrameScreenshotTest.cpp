// Screenshots of the pause panel and of the menu it leads home to, compared
// with their pictures: the panel's buttons stand opaque over the translucent
// panel and the veil, and the menu shows its logo and its icons where
// they belong. The pictures come from the asset roots the program reads.
#include "app/ModeTable.h"
#include "support/AssetRoots.h"
#include "support/MenuIcons.h"
#include "support/Picture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::Picture;

// The share of the asset's opaque pixels (every third one) that the screen
// shows unchanged with the asset centred at design point (x, y).
double shownShare(const Picture& screen, const std::string& asset, int x, int y) {
    Picture picture(testsupport::findAsset(asset));
    if (!picture.ok()) {
        ADD_FAILURE() << "no picture " << asset;
        return -1;
    }
    return testsupport::shownShare(screen, picture, x, y, 3);
}

TEST(FrameScreenshot, OpaquePauseButtonsThenTheMenuHome) {
    testsupport::TempDir store;
    const std::string dir = store.str();
    // In a block-puzzle game without its tutorial.
    std::string script = std::string("set istutorial bool false\n") + testsupport::menuToBlockMode0;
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
    for (int i = 0; i < SceneMenu::kModeCount; ++i) {
        const std::string icon = modetable::iconFile(i);
        const engine::Vec2 at = SceneMenu::iconPlace(i, SceneMenu::kModeCount);
        EXPECT_GT(shownShare(menu, icon, at.x, at.y), 0.9) << icon;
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
}

} // namespace
