#include "main/CommandLine.h"

#include "app/EntryHook.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"
#include "engine/core/UserDefault.h"
#include "main/AssetRoots.h"
#include "main/HeadlessDriver.h"
#include "main/Options.h"
#include "platform/sdl/SdlPlatform.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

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

int runGame(const Options& options) {
    backend::SdlPlatformConfig config;
    config.renderer = rendererKind(options);
    // Redraws every frame whole, as the game once did: the yardstick the
    // window benchmarks measure the frugal drawing against.
    const char* redraw = std::getenv("TESSELLON_REDRAW");
    config.fullRedraw = redraw && std::string(redraw) == "full";
    config.presentLog = std::getenv("TESSELLON_PRESENT_LOG") != nullptr;
    config.headless = options.headless;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    config.fullscreen = options.fullscreen;
    config.dataDir = options.dataDir;
    backend::SdlPlatform sdl(config);
    engine::setPlatform(&sdl);
    engine::FileUtils::getInstance()->setSearchPaths(assetRoots());
    engine::UserDefault::setDirectory(sdl.userDataDirectory());
    engine::Journal::setEnabled(options.headless);

    tessellonEntryHook(nullptr);
    engine::Application* app = engine::Application::getInstance();
    int status = 0;
    if (app && app->launch()) {
        engine::Director::getInstance()->applyPendingScene();
        if (options.headless) {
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
            if (status == 0 && (options.script.empty() || options.script == "-")) {
                status = driver.run(std::cin);
            } else if (status == 0) {
                std::ifstream script(options.script);
                if (!script) {
                    std::cerr << "tessellon: cannot read script " << options.script << "\n";
                    status = 2;
                } else {
                    status = driver.run(script);
                }
            }
        } else {
            status = app->run();
        }
    } else {
        status = 1;
    }
    engine::Director::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::setPlatform(nullptr);
    return status;
}

} // namespace

int runCommandLine(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tessellon: " << parsed.error << "\n" << usageText();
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
