// The main menu: what every start of it submits, plays and asks for, the
// mode icons and the mode each stores and starts, the double click of an
// icon, the four bottom buttons and the back key.
#include "menu/SceneMenu.h"

#include "app/ModeTable.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/SceneRoutes.h"
#include "frame/StoreLinks.h"
#include "support/GameTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Starts the real menu scene under the test fixture, sends it touches and keys, and compares the
// log of what it asked for: sounds, stored values, host calls, links and scene changes. Reading
// the log with events() also empties it, so a test clears it after its set-up and then sees only
// what its own action caused. The order of the entries is part of what is checked. The start()
// helper must come first in each case, since a touch that launches a mode leaves the menu used up.
constexpr const char* kClick = "sound raw/sound_click.mp3";

class SceneMenuTest : public testsupport::GameTestFixture {
protected:
    SceneMenu* start() {
        menu = startMenu();
        return menu;
    }

    SceneMenu* menu = nullptr;
};

// One best a mode on the menu, 30 where none is stored.
TEST_F(SceneMenuTest, EveryStartSubmitsEveryBestRestartsTheMusicAndAsksForTheBanner) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("aaa3", 500);
    store->setIntegerForKey("aaa6", 12);
    store->setIntegerForKey("bbb", 5);
    events();
    start();
    std::vector<std::string> expected;
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        const int best = mode == 3 ? 500 : mode == 6 ? 12 : 30;
        expected.push_back("host submitScore [" + std::to_string(mode) + "," +
                           std::to_string(best) + "]");
    }
    expected.insert(expected.end(),
                    {"music play raw/music_game.mp3", "host showAdmob [true]", "scene SceneMenu"});
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(menu->indexMode, 5);
    EXPECT_FALSE(menu->isStart);

    // With music off the track stays silent.
    ControlAudio::isMusic = false;
    start();
    EXPECT_EQ(events({"music"}), std::vector<std::string>{});
}

TEST_F(SceneMenuTest, IconsStandInAColumnUnderTheLogoAndItsSparkles) {
    start();
    const engine::Sprite* logo = nullptr;
    const engine::ParticleSystem* sparkles = nullptr;
    for (const auto& child : menu->getChildren()) {
        if (auto* s = dynamic_cast<const engine::Sprite*>(child.get())) {
            logo = s->getFileName() == "menu/logo_games.png" ? s : logo;
        }
        if (auto* p = dynamic_cast<const engine::ParticleSystem*>(child.get())) {
            sparkles = p;
        }
    }
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(sparkles, nullptr);
    EXPECT_EQ(logo->getPosition(), engine::Vec2(384, 1130));
    EXPECT_EQ(sparkles->getFile(), "menu/particle_logo_menu.plist");
    EXPECT_EQ(sparkles->getPosition(), engine::Vec2(384, 1130));
    EXPECT_EQ(sparkles->getLocalZOrder(), 5);
    // Where icons stand for any count is the layout's test, below.
    for (int i = 0; i < modetable::kModeCount; ++i) {
        EXPECT_EQ(menu->arrIconMode[i]->getFileName(), modetable::iconFile(i));
        EXPECT_EQ(menu->arrIconMode[i]->getPosition(),
                  SceneMenu::iconPlace(i, modetable::kModeCount));
        EXPECT_EQ(menu->arrIconMode[i]->getLocalZOrder(), 5);
    }
}

// However many rows the table of modes holds, its icons (98 high at scale
// 1) stand in one column from (384, 970), none over another, the last clear
// of the buttons' tops (y = 250); seven keep their places 110 apart.
TEST(SceneMenuLayout, AnyNumberOfIconsFitsTheColumnAboveTheButtons) {
    constexpr float kIconHeight = 98.0f;
    constexpr float kButtonsTop = 250.0f;
    for (int count = 1; count <= 14; ++count) {
        const float height = kIconHeight * SceneMenu::iconScale(count);
        EXPECT_EQ(SceneMenu::iconPlace(0, count), engine::Vec2(384, 970)) << count;
        for (int i = 1; i < count; ++i) {
            const engine::Vec2 above = SceneMenu::iconPlace(i - 1, count);
            const engine::Vec2 at = SceneMenu::iconPlace(i, count);
            EXPECT_EQ(at.x, 384.0f);
            EXPECT_GE(above.y - at.y, height) << count << " icons overlap at " << i;
        }
        EXPECT_GT(SceneMenu::iconPlace(count - 1, count).y - height / 2, kButtonsTop)
            << count << " icons reach the buttons";
    }
    EXPECT_EQ(SceneMenu::iconScale(7), 1.0f);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(SceneMenu::iconPlace(i, 7), engine::Vec2(384, 970 - 110 * i));
    }
}

// An icon whose mode has a scene plays the click twice (the touch, then the
// start), stores its mode and starts the scene; one without a scene yet does
// nothing at all. Touches are given from an icon's place and at its scale,
// which the table's rows set.
TEST_F(SceneMenuTest, IconTouchesStoreTheirModeAndStartItsScene) {
    struct Case {
        int icon;
        engine::Vec2 offset;
        int mode; // -1: nothing happens
    };
    const Case cases[] = {
        {0, {0, 0}, 0}, {1, {0, 0}, 1}, {2, {146, 0}, 2},  {3, {0, 0}, 3},     {4, {0, 0}, 4},
        {5, {0, 0}, 5}, {6, {0, 0}, 6}, {0, {0, 160}, -1}, {0, {-284, 0}, -1}, {0, {0, 50}, 0},
    };
    for (const Case& c : cases) {
        const engine::Vec2 icon = SceneMenu::iconPlace(c.icon, modetable::kModeCount);
        const float scale = SceneMenu::iconScale(modetable::kModeCount);
        const engine::Vec2 at{icon.x + c.offset.x * scale, icon.y + c.offset.y * scale};
        SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
        start();
        events();
        tap(at);
        step(1);
        if (c.mode < 0) {
            EXPECT_EQ(events(), std::vector<std::string>{});
            EXPECT_FALSE(menu->isStart);
            continue;
        }
        std::vector<std::string> got = events({"sound", "store", "scene"});
        std::vector<std::string> expected{kClick, kClick, "store bbb=" + std::to_string(c.mode),
                                          "store flush"};
        ASSERT_GE(got.size(), expected.size() + 1);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 4), expected);
        const char* const kScenes[] = {"ScenePlay",  "ScenePlay", "ScenePlay",   "ScenePop",
                                       "SceneColor", "SceneLine", "SceneJewelry"};
        EXPECT_EQ(got.back(), std::string("scene ") + kScenes[c.mode]);
    }
}

TEST_F(SceneMenuTest, TouchesAfterAModeStartedAreIgnored) {
    start();
    events();
    tap(SceneMenu::iconPlace(0, modetable::kModeCount));
    tap(SceneMenu::iconPlace(1, modetable::kModeCount));
    EXPECT_TRUE(menu->isStart);
    EXPECT_EQ(menu->indexMode, 0);
    // The block-puzzle scene writes its own records as it is built.
    std::vector<std::string> got = events({"sound", "store"});
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 4),
              (std::vector<std::string>{kClick, kClick, "store bbb=0", "store flush"}));
    EXPECT_EQ(std::count(got.begin(), got.end(), kClick), 2);
}

TEST_F(SceneMenuTest, BottomButtons) {
    struct Case {
        engine::Vec2 at;
        std::vector<std::string> expected;
    };
    // The buttons stand 192 apart and are 180 wide, so 12 pixels separate neighbours. Each case
    // compares the whole log, which also shows that a button does nothing besides its own action.
    const Case cases[] = {
        {{96, 175}, {kClick, "host showLeaderboards []"}},
        {{288, 175}, {kClick, "url " + StoreLinks::getStoreUrl()}},
        {{480, 175}, {kClick, "url " + StoreLinks::getDeveloperUrl()}},
        {{672, 175}, {kClick, "end"}},
    };
    for (const Case& c : cases) {
        start();
        events();
        tap(c.at);
        EXPECT_EQ(events(), c.expected);
    }
}

TEST_F(SceneMenuTest, BackKeyQuitsAtOnceWithoutAClick) {
    start();
    events();
    // The menu acts on the release of the key, so no press is sent.
    director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back);
    EXPECT_EQ(events(), std::vector<std::string>{"end"});
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(SceneMenuTest, AStoredModeOutsideTheTableStartsModeZero) {
    EXPECT_EQ(SceneRoutes::home(), &SceneMenu::createScene);
    EXPECT_NE(SceneRoutes::sceneOfMode(0), nullptr);
    EXPECT_EQ(SceneRoutes::sceneOfMode(modetable::kAllModeCount + 1), SceneRoutes::sceneOfMode(0));
    EXPECT_EQ(SceneRoutes::sceneOfMode(-1), SceneRoutes::sceneOfMode(0));
    // The first row past the menu's has no icon to start it.
    EXPECT_EQ(SceneRoutes::mode(modetable::kModeCount), nullptr);
}

} // namespace
