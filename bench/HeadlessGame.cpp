/*
 * Runs the whole game in one process-wide instance: the constructor prepares platform, store and
 * application, then run() feeds text commands to the driver. Callers read the result through
 * layer(), state() and frames(), which query the director directly.
 */
#include "bench/HeadlessGame.h"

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

#include <filesystem>

namespace tessellon {

HeadlessGame& HeadlessGame::get() {
    static HeadlessGame game;
    return game;
}

HeadlessGame::HeadlessGame() {
    backend::SdlPlatformConfig config;
    config.headless = true;
    config.dataDir = dataDir_;
    // Wiped before the store is pointed at it, so saved values from an earlier run cannot affect
    // this one.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    platform_ = std::make_unique<backend::SdlPlatform>(config);
    engine::setPlatform(platform_.get());
    engine::FileUtils::getInstance()->setSearchPaths(builtAssetRoots());
    engine::UserDefault::setDirectory(dataDir_);
    engine::UserDefault::getInstance()->setBoolForKey("istutorial", false);
    engine::UserDefault::getInstance()->flush();
    engine::Journal::setEnabled(true);
    tessellonEntryHook(nullptr);
    engine::Application* app = engine::Application::getInstance();
    app->launch();
    // Makes the scene pending after launch the running one, which state() needs.
    engine::Director::getInstance()->applyPendingScene();
    driver_ = std::make_unique<HeadlessDriver>(*app, out_, err_);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::run(const std::string& line) {
    // Lines are numbered from 1 across the instance's whole life.
    driver_->runLine(line, ++lineNumber_);
    // Emptied after each command so output does not pile up over long games; err_ is kept.
    out_.str("");
    engine::Journal::clear();
}

std::string HeadlessGame::layer() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getMainLayerClassName() : "";
}

// Needs a running scene with a main layer; unlike layer(), it has no fallback.
nlohmann::json HeadlessGame::state() const {
    nlohmann::json out = nlohmann::json::object();
    engine::Director::getInstance()->getRunningScene()->getMainLayer()->dumpState(out);
    return out;
}

// A running total, so callers subtract two readings to count one game's frames.
uint64_t HeadlessGame::frames() const {
    return engine::Director::getInstance()->getTotalFrames();
}

void HeadlessGame::goHome() {
    if (layer() == "SceneMenu") {
        return;
    }
    // Without a game-over overlay the way home takes two taps, with 20 frames between them for the
    // pause panel.
    if (state()["layerGameOver"].is_null()) {
        run("tap 698 1210");
        run("frames 20");
        run("tap 518 180");
    } else {
        run("tap 384 250");
    }
    run("frames 2");
}

} // namespace tessellon
