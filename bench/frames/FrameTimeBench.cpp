// The CPU time of the frames a player feels: the pause panel sliding in and
// out, the game-over panel arriving, opening every mode of the menu (the
// first time and again), going home, and a drag, each at the design size and
// at the window a new player gets on a 1080-pixel screen. Every frame is
// played as the window plays it (input, one fixed step, the draw and its
// present into an offscreen window) and timed on the game thread's CPU
// clock. Prints, per moment and window size, the worst frame, the 95th
// percentile and the frames over a 60 Hz budget, in microseconds.
//
// Usage: tessellon_frame_bench [WxH ...]   (default: 768x1280 583x972)
// Each size runs in a child process of its own, as a fresh start would.
#include "app/ModeTable.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "game/EntryHook.h"
#include "main/AssetRoots.h"
#include "main/HeadlessDriver.h"
#include "main/HeapSettings.h"
#include "platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kBudgetMicros = 1e6 / 60.0;
// Design pixels: the pause panel's continue and home buttons; a block
// tray's first piece. The menu's icons stand where its dump says.
constexpr const char* kContinue = "518 1020";
constexpr const char* kHome = "518 180";
constexpr float kTrayX = 204.0f;
constexpr float kTrayY = 220.0f;

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

class Player {
public:
    Player(int width, int height, const std::string& dataDir) {
        backend::SdlPlatformConfig config;
        config.headless = true;
        config.windowWidth = width;
        config.windowHeight = height;
        config.dataDir = dataDir;
        // As the program sets it, so pictures come and go as they do there.
        tessellon::HeapSettings::apply();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        platform_ = std::make_unique<backend::SdlPlatform>(config);
        engine::setPlatform(platform_.get());
        engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
        engine::UserDefault::setDirectory(dataDir);
        // As in a window: the store writes off the game thread.
        engine::UserDefault::setBackgroundWrites(true);
        tessellonEntryHook(nullptr);
        app_ = engine::Application::getInstance();
        app_->launch();
        engine::Director::getInstance()->applyPendingScene();
        driver_ = std::make_unique<tessellon::HeadlessDriver>(*app_, out_, err_);
        command("set istutorial bool false");
    }
    ~Player() {
        driver_.reset();
        engine::Director::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::setPlatform(nullptr);
    }

    // A driver command that steps nothing (touches, keys, settings).
    void command(const std::string& line) {
        driver_->runLine(line, ++lineNumber_);
        out_.str("");
    }

    // One frame as the window plays it, after `input`; its CPU time.
    double frame(const std::vector<std::string>& input = {}) {
        const double start = threadMicros();
        for (const std::string& line : input) {
            command(line);
        }
        app_->stepAndPresent(1);
        return threadMicros() - start;
    }
    // A tap: down in one frame, up in the next; then `more` frames. Times all.
    std::vector<double> tap(const std::string& at, int more) {
        std::vector<double> times{frame({"down " + at}), frame({"up " + at})};
        frames(more, times);
        return times;
    }
    void frames(int count, std::vector<double>& times) {
        for (int i = 0; i < count; ++i) {
            times.push_back(frame());
        }
    }

    nlohmann::json state() {
        nlohmann::json out = nlohmann::json::object();
        engine::Director::getInstance()->getRunningScene()->getMainLayer()->dumpState(out);
        return out;
    }
    std::string pauseButton() { return place(state()["itemPause"]["position"]); }
    // The icon of `mode` on the menu showing now, one for every row of the
    // table of modes on the menu.
    std::string icon(int mode) {
        return place(state()["arrIconMode"][static_cast<size_t>(mode)]["position"]);
    }

    static std::string place(const nlohmann::json& at) {
        return std::to_string(at[0].get<float>()) + " " + std::to_string(at[1].get<float>());
    }

private:
    std::unique_ptr<backend::SdlPlatform> platform_;
    engine::Application* app_ = nullptr;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<tessellon::HeadlessDriver> driver_;
    int lineNumber_ = 0;
};

struct Moment {
    std::string name;
    std::vector<double> times;
};

void print(const std::string& size, const Moment& m) {
    std::vector<double> t = m.times;
    std::sort(t.begin(), t.end());
    const double worst = t.empty() ? 0.0 : t.back();
    const double p95 = t.empty() ? 0.0 : t[std::min(t.size() - 1, t.size() * 95 / 100)];
    const long over = std::count_if(t.begin(), t.end(), [](double v) { return v > kBudgetMicros; });
    std::printf("%-9s %-26s %6zu frames  worst %8.0f us  p95 %8.0f us  over 16.7 ms: %ld\n",
                size.c_str(), m.name.c_str(), t.size(), worst, p95, over);
    std::fflush(stdout);
}

void play(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    Player p(width, height, "/tmp/tessellon-frame-bench-" + std::to_string(getpid()));
    std::vector<double> settle;
    p.frames(60, settle);
    for (int round = 0; round < 2; ++round) {
        const char* when = round == 0 ? " (first)" : " (again)";
        for (int mode = 0; mode < modetable::kModeCount; ++mode) {
            print(size, {"open mode " + std::to_string(mode) + when, p.tap(p.icon(mode), 30)});
            const std::string pause = p.pauseButton();
            print(size, {"pause panel in", p.tap(pause, 30)});
            if (round == 0 && mode == 0) {
                print(size, {"pause panel out", p.tap(kContinue, 30)});
                std::vector<double> drag{
                    p.frame({"down " + std::to_string(kTrayX) + " " + std::to_string(kTrayY)})};
                for (int i = 1; i <= 60; ++i) {
                    drag.push_back(p.frame({"move " + std::to_string(kTrayX + 4.0f * i) + " " +
                                            std::to_string(kTrayY + 8.0f * i)}));
                }
                drag.push_back(p.frame({"up " + std::to_string(kTrayX + 240.0f) + " " +
                                        std::to_string(kTrayY + 480.0f)}));
                p.frames(30, drag);
                print(size, {"drag a piece", drag});
                p.tap(pause, 30);
            }
            print(size, {"go home", p.tap(kHome, 30)});
        }
    }
    // The clock of the timed mode runs out after 60 seconds; the panel then
    // arrives.
    p.tap(p.icon(modetable::rowNamed("Time")), 30);
    std::vector<double> before;
    p.frames(3500, before);
    std::vector<double> over;
    p.frames(400, over);
    print(size, {"game-over panel arrives", over});
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> sizes(argv + 1, argv + argc);
    if (sizes.empty()) {
        sizes = {"768x1280", "583x972"};
    }
    int status = 0;
    for (const std::string& size : sizes) {
        int width = 0, height = 0;
        if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "tessellon_frame_bench: a size is WxH, got '%s'\n", size.c_str());
            return 2;
        }
        const pid_t child = fork();
        if (child == 0) {
            play(width, height);
            std::_Exit(0);
        }
        int result = 0;
        waitpid(child, &result, 0);
        if (!WIFEXITED(result) || WEXITSTATUS(result) != 0) {
            status = 1;
        }
    }
    return status;
}
