// A game world for scene tests of the menu and the shared frame: the engine
// fixture, a fresh store in a temporary directory, a silent host bridge, the
// journal on, the music switch on, and an application object so store pages
// can be opened. Helpers give buttons and sprites a size (no image loads
// without a platform), tap image buttons where they are drawn, and pick the
// parity of the next lrand48 draw.
#pragma once

#include "app/ControlAudio.h"
#include "app/HostBridge.h"
#include "app/TradeHelper.h"
#include "engine/core/Application.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Texture.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/ModeRegistry.h"
#include "menu/SceneMenu.h"
#include "support/EngineFixture.h"
#include "support/JournalCapture.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class SilentHostBridge : public HostBridge {
public:
    void showAdmob(bool) override {}
    void showIntertitial() override {}
    void showLeaderboards() override {}
    void submitScore(int, int) override {}
};

class BareApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class GameTestFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ModeRegistry::install();
        engine::UserDefault::setDirectory(dir.str());
        TradeHelper::setBridge(std::make_unique<SilentHostBridge>());
        ControlAudio::isMusic = true;
        ControlAudio::isSound = true;
        if (!engine::Application::getInstance()) {
            app = std::make_unique<BareApplication>();
        }
        journal = std::make_unique<JournalCapture>();
    }
    void TearDown() override {
        journal.reset();
        app.reset();
        engine::AudioEngine::end();
        ControlAudio::isMusic = true;
        TradeHelper::setBridge(nullptr);
        EngineFixture::TearDown();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDirectory("");
    }

    // Every image button and sprite under `root` gets a blank picture of
    // the given size under its own file name, so it can be hit.
    static void giveSizes(engine::Node* root, int width = 200, int height = 90) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(root)) {
            sprite->setTexture(
                std::make_shared<engine::Texture>(1, width, height, sprite->getFileName()));
        }
        for (const auto& child : root->getChildren()) {
            giveSizes(child.get(), width, height);
        }
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(root)) {
            item->setContentSize(item->getNormalImage()->getContentSize());
        }
    }

    // A new menu as the running scene, its icons 300 x 100 and its buttons
    // 180 x 90: the sizes the pictures have.
    SceneMenu* startMenu() {
        auto scene = SceneMenu::createScene();
        auto* menu = dynamic_cast<SceneMenu*>(scene->getMainLayer());
        for (engine::Sprite* icon : menu->arrIconMode) {
            giveSizes(icon, 300, 100);
        }
        for (const auto& child : menu->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child.get())) {
                giveSizes(child.get(), 180, 90);
            }
        }
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
        return menu;
    }

    // A tap at the centre of `node` as it stands on the screen now.
    void tapOn(const engine::Node* node) {
        engine::Size size = node->getContentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    // Seeds lrand48 so that its next draw is even (or odd).
    static void nextDrawEven(bool even) {
        for (long seed = 1;; ++seed) {
            srand48(seed);
            if ((lrand48() % 2 == 0) == even) {
                srand48(seed);
                return;
            }
        }
    }

    // The journal entries since the last look, of the given types, each
    // reduced to a short text: "sound raw/sound_click.mp3", "sound stopAll",
    // "music play raw/music_game.mp3", "host submitScore [3,500]",
    // "store aaa3=500", "url ...", "scene SceneMenu", "end".
    std::vector<std::string> events(std::initializer_list<std::string> types = {
                                        "sound", "music", "host", "store", "url", "scene", "end"});
    static std::string brief(const nlohmann::json& e);

    TempDir dir;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<JournalCapture> journal;
};

} // namespace testsupport
