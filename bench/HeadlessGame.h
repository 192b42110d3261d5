// The game as `tessellon --headless` runs it, in this process, for the
// benchmarks that play whole games: the headless platform, the store in a
// folder of its own, the journal on, and a driver that takes one command at
// a time, behind the whole-game harness's GameSession. It keeps apart the
// time spent in the game (its frames and input) and in dumping its state
// for a bot, so a benchmark can report the game's frames alone. Made on
// first use and shared by the benchmarks that play; one that needs the
// process's SDL to itself (a platform of its own) calls release() first,
// and the next get() starts the game afresh. The application object lives
// for the process and is launched again.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/EntryHook.h"
#include "main/AssetRoots.h"
#include "main/HeadlessDriver.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/GameBot.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace tessellon::bench {

class HeadlessGame : public testsupport::GameSession {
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

    void send(const std::string& line) override {
        const auto start = Clock::now();
        driver_->runLine(line, ++lineNumber_);
        // The answers and the journal are not what is measured.
        out_.str("");
        engine::Journal::clear();
        gameSeconds_ += seconds(start);
    }

    nlohmann::json dump() override {
        const auto start = Clock::now();
        nlohmann::json out = {{"layer", layer()}, {"frame", frames()}, {"state", stateNow()}};
        dumpSeconds_ += seconds(start);
        return out;
    }

    std::string layer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->getMainLayerClassName() : "";
    }

    // The state the driver's dump shows for the running scene.
    nlohmann::json state() {
        const auto start = Clock::now();
        nlohmann::json out = stateNow();
        dumpSeconds_ += seconds(start);
        return out;
    }

    uint64_t frames() const { return engine::Director::getInstance()->getTotalFrames(); }
    // Seconds spent so far in the game's frames and input, and in dumps.
    double gameSeconds() const { return gameSeconds_; }
    double dumpSeconds() const { return dumpSeconds_; }

    // From a mode scene to the menu (testsupport::goHome); nothing on the
    // menu.
    void goHome() {
        const nlohmann::json s = dump()["state"];
        testsupport::goHome(*this, s.contains("layerGameOver") && (!s["layerGameOver"].is_null() ||
                                                                   s.value("isGameLose", false)));
    }

    // From anywhere to a fresh game of `mode`.
    void startMode(int mode) {
        goHome();
        testsupport::startMode(*this, mode);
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

    using Clock = std::chrono::steady_clock;
    static double seconds(Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    }
    nlohmann::json stateNow() const {
        nlohmann::json out = nlohmann::json::object();
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            scene->getMainLayer()->dumpState(out);
        }
        return out;
    }

    std::string dataDir_ = "/tmp/tessellon-bench-game";
    std::unique_ptr<backend::SdlPlatform> platform_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<tessellon::HeadlessDriver> driver_;
    int lineNumber_ = 0;
    double gameSeconds_ = 0.0;
    double dumpSeconds_ = 0.0;
};

} // namespace tessellon::bench
