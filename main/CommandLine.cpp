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
#include "main/ReplayFile.h"
#include "main/ReplayPlayer.h"
#include "main/ReplayRecorder.h"
#include "main/ScratchDirectory.h"
#include "platform/sdl/SdlPlatform.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#ifndef TESSELLON_VERSION
#define TESSELLON_VERSION "0"
#endif

namespace tessellon {

namespace {

constexpr int exitCannotRun = 1;
constexpr int exitBadInput = 2;

// The replay a --replay run plays, read before anything starts; a file that
// is not a whole replay ends the run with status 2.
struct LoadedReplay {
    ReplayFile file;
    ScratchDirectory records;
};

int loadReplay(const std::string& path, LoadedReplay& out) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << "tessellon: cannot read the replay " << path << "\n";
        return exitBadInput;
    }
    ReplayParse parsed = parseReplay(text.str());
    if (!parsed.error.empty()) {
        std::cerr << "tessellon: " << path << ": " << parsed.error << "\n";
        return exitBadInput;
    }
    out.file = std::move(parsed.file);
    if (out.file.tornLine > 0) {
        std::cerr << "tessellon: " << path << ": line " << out.file.tornLine
                  << " was cut off when the session ended; replaying up to it\n";
    }
    if (out.file.program != TESSELLON_VERSION) {
        std::cerr << "tessellon: " << path << " was recorded by tessellon " << out.file.program
                  << " and this is " << TESSELLON_VERSION
                  << ": where the rules changed, it will diverge\n";
    }
    std::string error;
    if (!out.records.create(error)) {
        std::cerr << "tessellon: " << error << "\n";
        return exitCannotRun;
    }
    return 0;
}

// Where the driver's JSON lines go: --out, else standard output.
class OutStream {
public:
    bool open(const std::string& path) {
        if (!path.empty()) {
            file_.open(path);
            if (!file_) {
                std::cerr << "tessellon: cannot write " << path << "\n";
                return false;
            }
        }
        return true;
    }
    std::ostream& stream(const std::string& path) { return path.empty() ? std::cout : file_; }

private:
    std::ofstream file_;
};

int runScript(engine::Application& app, const Options& options, ReplayRecorder* recorder) {
    OutStream out;
    if (!out.open(options.out)) {
        return exitCannotRun;
    }
    HeadlessDriver driver(app, out.stream(options.out), std::cerr);
    driver.setRecorder(recorder);
    if (options.script.empty() || options.script == "-") {
        return driver.run(std::cin);
    }
    std::ifstream script(options.script);
    if (!script) {
        std::cerr << "tessellon: cannot read script " << options.script << "\n";
        return exitBadInput;
    }
    return driver.run(script);
}

int runReplay(engine::Application& app, const Options& options, const ReplayFile& file,
              ReplayRecorder* recorder) {
    if (!options.headless) {
        ReplayPlayer player(file, app, nullptr, std::cerr);
        player.setRecorder(recorder);
        return player.runWindow();
    }
    // Dumps only when asked for: a test wants the verdict, not pages of JSON.
    OutStream out;
    if (!out.open(options.out)) {
        return exitCannotRun;
    }
    std::optional<HeadlessDriver> dumps;
    if (!options.out.empty()) {
        dumps.emplace(app, out.stream(options.out), std::cerr);
    }
    ReplayPlayer player(file, app, dumps ? &*dumps : nullptr, std::cerr);
    player.setRecorder(recorder);
    return player.runHeadless();
}

// The replay's records go to its own directory, never to the player's.
bool installReplayRecords(const LoadedReplay& replay) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->setRecords(replay.file.records)) {
        std::cerr << "tessellon: damaged replay: the records in its header are not valid\n";
        return false;
    }
    return store->flush();
}

int runGame(const Options& options) {
    LoadedReplay replay;
    const bool replaying = !options.replay.empty();
    if (replaying) {
        if (int status = loadReplay(options.replay, replay)) {
            return status;
        }
    }
    backend::SdlPlatformConfig config;
    config.headless = options.headless;
    config.windowWidth = options.windowWidth;
    config.windowHeight = options.windowHeight;
    config.fullscreen = options.fullscreen;
    config.dataDir = replaying ? replay.records.path() : options.dataDir;
    config.openUrls = !replaying;
    backend::SdlPlatform sdl(config);
    engine::setPlatform(&sdl);
    engine::FileUtils::getInstance()->setSearchPaths(assetRoots());
    engine::UserDefault::setDirectory(sdl.userDataDirectory());

    int status = 0;
    std::unique_ptr<ReplayRecorder> recorder;
    std::string error;
    if (replaying && !installReplayRecords(replay)) {
        status = exitBadInput;
    } else if (!options.record.empty()) {
        // Replaying, this writes the replay's own records as the header.
        recorder = std::make_unique<ReplayRecorder>();
        if (!recorder->open(options.record, TESSELLON_VERSION, error)) {
            std::cerr << "tessellon: " << error << "\n";
            status = exitCannotRun;
        }
    }
    engine::Journal::setEnabled(options.headless);

    tessellonEntryHook(nullptr);
    engine::Application* app = engine::Application::getInstance();
    if (status != 0) {
        // Nothing starts.
    } else if (app && app->launch()) {
        engine::Director::getInstance()->applyPendingScene();
        if (replaying) {
            status = runReplay(*app, options, replay.file, recorder.get());
        } else if (options.headless) {
            status = runScript(*app, options, recorder.get());
        } else {
            if (recorder) {
                app->setInputObserver(
                    [&recorder](const engine::InputEvent& event, engine::Vec2 at) {
                        recorder->observe(event, at);
                    });
            }
            status = app->run();
            app->setInputObserver(nullptr);
        }
        if (recorder && !replaying) {
            recorder->finish();
        }
    } else {
        status = exitCannotRun;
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
        return exitBadInput;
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
