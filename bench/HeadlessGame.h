// The game as `tessellon --headless` runs it, in this process, for the
// benchmarks that play whole games: the headless platform, the store in a
// folder of its own, the journal on, and a driver that takes one command at
// a time. Made on first use and shared by the benchmarks that play; one
// that needs the process's SDL to itself (a platform of its own) calls
// release() first, and the next get() starts the game afresh. The
// application object lives for the process and is launched again.
#pragma once

#include "app/EntryHook.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "main/AssetRoots.h"
#include "main/HeadlessDriver.h"
#include "platform/sdl/SdlPlatform.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace tessellon::bench {

class HeadlessGame {
public:
    static HeadlessGame& get() {
        if (!instance()) {
            instance().reset(new HeadlessGame());
        }
        return *instance();
    }
    // Ends the game, its director, store and platform, if it is running.
    static void release() { instance().reset(); }

    ~HeadlessGame() {
        driver_.reset();
        engine::Director::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::setPlatform(nullptr);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void run(const std::string& line) {
        driver_->runLine(line, ++lineNumber_);
        // The answers and the journal are not what is measured.
        out_.str("");
        engine::Journal::clear();
    }

    std::string layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getMainLayerClassName() : "";
    }

    // The state the driver's dump shows for the running scene.
    nlohmann::json state() const {
        nlohmann::json out = nlohmann::json::object();
        engine::Director::getInstance()->getRunningScene()->getMainLayer()->dumpState(out);
        return out;
    }

    uint64_t frames() const { return engine::Director::getInstance()->getTotalFrames(); }

    // From a mode scene to the menu: home from the game-over overlay once it
    // has slid in, or through the pause panel, opened by the scene's own
    // pause button. Nothing on the menu.
    void goHome() {
        const std::string current = layer();
        if (current.empty() || current == "SceneMenu") {
            return;
        }
        nlohmann::json s = state();
        if (s["layerGameOver"].is_null()) {
            const nlohmann::json& at = s["itemPause"]["position"];
            run("tap " + std::to_string(at[0].get<float>()) + " " +
                std::to_string(at[1].get<float>()));
            run("frames 20");
            run("tap 518 180");
        } else {
            run("frames 30");
            run("tap 384 250");
        }
        run("frames 2");
    }

private:
    static std::unique_ptr<HeadlessGame>& instance() {
        static std::unique_ptr<HeadlessGame> game;
        return game;
    }

    HeadlessGame() {
        backend::SdlPlatformConfig config;
        config.headless = true;
        config.dataDir = dataDir_;
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        platform_ = std::make_unique<backend::SdlPlatform>(config);
        engine::setPlatform(platform_.get());
        engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
        engine::UserDefault::setDirectory(dataDir_);
        // Games as every one after the first: without the tutorial.
        engine::UserDefault::getInstance()->setBoolForKey("istutorial", false);
        engine::UserDefault::getInstance()->flush();
        engine::Journal::setEnabled(true);
        tessellonEntryHook(nullptr);
        engine::Application* app = engine::Application::getInstance();
        app->launch();
        engine::Director::getInstance()->applyPendingScene();
        driver_ = std::make_unique<tessellon::HeadlessDriver>(*app, out_, err_);
    }

    std::string dataDir_ = "/tmp/tessellon-bench-game";
    std::unique_ptr<backend::SdlPlatform> platform_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<tessellon::HeadlessDriver> driver_;
    int lineNumber_ = 0;
};

} // namespace tessellon::bench
