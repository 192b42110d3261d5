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
    static HeadlessGame& get();
    // Ends the game, its director, store and platform, if it is running.
    static void release();

    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void send(const std::string& line) override;
    nlohmann::json dump() override;

    std::string layer() const;
    // The state the driver's dump shows for the running scene.
    nlohmann::json state();

    uint64_t frames() const;
    // Seconds spent so far in the game's frames and input, and in dumps.
    double gameSeconds() const { return gameSeconds_; }
    double dumpSeconds() const { return dumpSeconds_; }

    // From a mode scene to the menu (testsupport::goHome); nothing on the
    // menu.
    void goHome();
    // From anywhere to a fresh game of `mode`.
    void startMode(int mode);

private:
    static std::unique_ptr<HeadlessGame>& instance();

    HeadlessGame();

    using Clock = std::chrono::steady_clock;
    static double seconds(Clock::time_point since);
    nlohmann::json stateNow() const;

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
