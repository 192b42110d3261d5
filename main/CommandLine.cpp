#include "main/CommandLine.h"

#include "engine/base/ShortText.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/DirectoryLock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/InstanceBeacon.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/RecordKeeping.h"
#include "engine/core/UserDefault.h"
#include "frame/RulesCard.h"
#include "game/EntryHook.h"
#include "main/AssetRoots.h"
#include "main/GameSeed.h"
#include "main/HeadlessDriver.h"
#include "main/HeapSettings.h"
#include "main/Options.h"
#include "main/ReplaySession.h"
#include "main/StopSignals.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowState.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#ifndef TESSELLON_VERSION
#define TESSELLON_VERSION "0"
#endif

namespace tessellon {

namespace {

// The option, else TESSELLON_RENDERER, else software; a value that names no
// renderer is reported and ignored.
backend::RendererKind rendererKind(const Options& options) {
    std::string name = options.renderer;
    if (name.empty()) {
        const char* env = std::getenv("TESSELLON_RENDERER");
        name = env ? env : "";
        if (!name.empty() && name != "software" && name != "gl") {
            std::cerr << "tessellon: TESSELLON_RENDERER is '" << name
                      << "', not software or gl; drawing in software\n";
        }
    }
    return name == "gl" && !options.headless ? backend::RendererKind::Gl
                                             : backend::RendererKind::Software;
}

constexpr const char* kWindowIcon = "icons/tessellon.png";

constexpr int exitDataDirectoryInUse = 1;
constexpr int exitNoDisplay = 1;
constexpr int exitNoAssets = 1;

// A game whose window nobody can see would only hold the data directory
// and a share of a core; it stops before it takes either.
bool refuseWithoutDisplay(const backend::SdlPlatform& sdl) {
    const std::string problem = sdl.displayProblem();
    if (problem.empty()) {
        return false;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::cerr << "tessellon: cannot open a window (DISPLAY=" << (display ? display : "")
              << ", WAYLAND_DISPLAY=" << (wayland ? wayland : "") << "): " << problem
              << "\ntessellon: start it on a desktop, or use --headless to run a script "
                 "without a window\n";
    return true;
}

// Refuses a second game on one data directory: each would write back its
// own copy of the records over the other's. False (after the message) when
// another run holds it or something else than a lock file is on its name;
// a directory that cannot be locked at all is only warned about, and the
// game then writes nothing there.
bool lockDataDirectory(engine::DirectoryLock& lock, backend::SdlPlatform& sdl, bool headless) {
    const std::string dir = sdl.userDataDirectory();
    if (dir.empty()) {
        return true;
    }
    std::string message;
    switch (lock.acquire(dir, message, headless)) {
    case engine::DirectoryLock::Result::Held:
        if (!headless) {
            sdl.listenForRaise(dir);
        }
        backend::WindowState::removeLeftovers(dir);
        // Should the lock file go, another game may take the directory:
        // from then on this one writes nothing there.
        engine::RecordKeeping::setGuard([&lock] { return lock.lost(); });
        return true;
    case engine::DirectoryLock::Result::InUse:
        std::cerr << "tessellon: " << message << "\n";
        // A game with a window is brought to the front where it listens.
        if (!headless && !lock.holderIsHeadless()) {
            engine::InstanceBeacon::knockSoon(dir);
        }
        return false;
    case engine::DirectoryLock::Result::Refused:
        std::cerr << "tessellon: " << message << "\n";
        return false;
    case engine::DirectoryLock::Result::Unusable:
        message += "; running without a lock on the data directory, so nothing is written there";
        engine::log(engine::LogPriority::Warn, "main", message);
        engine::RecordKeeping::setGuard([message] { return message; });
        engine::RecordKeeping::noteLost(message);
        return true;
    }
    return true;
}

int runGame(const Options& options) {
    HeapSettings::apply();
    if (options.headless) {
        // Before SDL starts, so that it leaves these two signals to us.
        StopSignals::install();
    }
    ReplaySession session(options);
    if (int status = session.prepare()) {
        return status;
    }
    // Before any window or lock: without its pictures the game would open a
    // black window and say nothing of why.
    const std::vector<std::string> roots = assetRoots();
    if (const std::string missing = missingAssetsMessage(roots); !missing.empty()) {
        std::cerr << "tessellon: " << missing << "\n";
        return exitNoAssets;
    }
    backend::SdlPlatformConfig config;
    config.renderer = rendererKind(options);
    // The window benchmarks' yardsticks for the game's own drawing: every
    // frame whole, as the game once did, or nothing after the first.
    const char* setting = std::getenv("TESSELLON_REDRAW");
    const std::string redraw = setting ? setting : "";
    config.redraw = redraw == "full"   ? backend::Redraw::Whole
                    : redraw == "none" ? backend::Redraw::FirstOnly
                                       : backend::Redraw::Changed;
    config.presentLog = std::getenv("TESSELLON_PRESENT_LOG") != nullptr;
    config.headless = options.headless;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    config.fullscreen = options.fullscreen;
    config.dataDir = options.dataDir;
    session.configure(config);
    // Made before the platform so that it goes after it: the platform's
    // socket in the directory is removed while the lock is still held.
    engine::DirectoryLock lock;
    backend::SdlPlatform sdl(config);
    engine::setPlatform(&sdl);
    if (refuseWithoutDisplay(sdl)) {
        engine::setPlatform(nullptr);
        return exitNoDisplay;
    }
    if (!lockDataDirectory(lock, sdl, options.headless)) {
        engine::setPlatform(nullptr);
        return exitDataDirectoryInUse;
    }
    engine::FileUtils::getInstance()->setSearchPaths(roots);
    if (!options.headless) {
        // Drawn by the art generator like every other picture.
        sdl.setWindowIcon(engine::FileUtils::getInstance()->fullPathForFilename(kWindowIcon));
    }
    engine::UserDefault::setDirectory(sdl.userDataDirectory());
    int status = session.start();
    // Before the first draw, and before the journal: a script's events stay
    // as they were.
    GameSeed::apply(session.seed());
    engine::Journal::setEnabled(options.headless);
    // A frame in a window never waits for the disk; headless runs keep the
    // store's writes in step with their script.
    engine::UserDefault::setBackgroundWrites(!options.headless);

    RulesCard::setTipsOn(options.tipsOn());
    tessellonEntryHook(nullptr);
    engine::Application* app = engine::Application::getInstance();
    if (status != 0) {
        // Neither the replay nor the recording could start.
    } else if (app && app->launch()) {
        engine::Director::getInstance()->applyPendingScene();
        if (session.isReplaying()) {
            status = session.runReplay(*app);
        } else if (options.headless) {
            std::ofstream file;
            if (!options.out.empty()) {
                file.open(options.out);
                if (!file) {
                    std::cerr << "tessellon: cannot write " << options.out << "\n";
                    status = 1;
                }
            }
            std::ostream& out = options.out.empty() ? std::cout : file;
            HeadlessDriver driver(*app, out, std::cerr);
            driver.setRecorder(session.recorder());
            if (status == 0 && (options.script.empty() || options.script == "-")) {
                status = driver.run(std::cin);
            } else if (status == 0) {
                // On standard input, where a signal ends the wait for a line.
                if (StopSignals::takeAsInput(options.script)) {
                    status = driver.run(std::cin);
                } else if (int signal = StopSignals::received()) {
                    status = 128 + signal;
                } else {
                    std::cerr << "tessellon: cannot read script " << options.script << "\n";
                    status = 2;
                }
            }
        } else {
            session.observeWindow(*app);
            status = app->run();
        }
        session.finish(*app);
    } else {
        status = 1;
    }
    engine::Director::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::RecordKeeping::setGuard(nullptr);
    engine::setPlatform(nullptr);
    return status;
}

} // namespace

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tessellon: " << engine::shortText(parsed.error) << "\n" << usageText();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << usageText();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << "tessellon " << TESSELLON_VERSION << "\n";
        return 0;
    }
    return runGame(parsed.options);
}

} // namespace tessellon
