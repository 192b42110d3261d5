// The headless driver's script lines: any bytes as a script, run through
// the driver over the whole game (headless, the store in a scratch
// directory) from a fresh start each time. A bad line ends the script as it
// ends a run. Two things differ from a real run so the fuzzer stays fast and
// harmless: `frames` takes at most 120, and `screenshot` lines are skipped
// (they would write wherever the line says).
#include "FuzzText.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/UserDefault.h"
#include "game/EntryHook.h"
#include "main/AssetRoots.h"
#include "main/HeadlessDriver.h"
#include "platform/sdl/SdlPlatform.h"

#include <memory>
#include <sstream>

namespace {

backend::SdlPlatform* sdl = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    backend::SdlPlatformConfig config;
    config.headless = true;
    config.dataDir = fuzzing::scratchDirectory();
    // For the process's life: the game's singletons outlive every input.
    sdl = new backend::SdlPlatform(config);
    engine::setPlatform(sdl);
    engine::FileUtils::getInstance()->setSearchPaths(tessellon::assetRoots());
    engine::UserDefault::setDirectory(sdl->userDataDirectory());
    engine::Journal::setEnabled(true);
    tessellonEntryHook(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Application* app = engine::Application::getInstance();
    fuzzing::check(app != nullptr, "no application");
    engine::Director::destroyInstance();
    engine::UserDefault::getInstance()->setWritesBlocked(false);
    engine::Journal::take();
    fuzzing::check(app->launch(), "the game does not launch");
    engine::Director::getInstance()->applyPendingScene();

    std::ostringstream out, err;
    tessellon::HeadlessDriver driver(*app, out, err);
    driver.setFrameLimit(120);
    int number = 0;
    for (const std::string& line : fuzzing::split(fuzzing::text(data, size), '\n')) {
        ++number;
        if (line.find("screenshot") != std::string::npos) {
            continue;
        }
        if (!driver.runLine(line, number) || driver.isFinished() ||
            engine::Director::getInstance()->isEnded()) {
            break;
        }
    }
    return 0;
}
