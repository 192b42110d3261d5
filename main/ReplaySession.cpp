/*
 * Fits recording and replaying into a run, in the order prepare(), configure(), start(), then the
 * replay or the game's own loop, then finish(). prepare() fills the file, the seed and the scratch
 * directory that later steps rely on; configure() must point the platform there before start()
 * stores the file's records. prepare() and start() return 0 to go on, or the exit status to stop
 * with. A null recorder means that nothing is being recorded.
 */
#include "main/ReplaySession.h"

#include "engine/base/ShortText.h"
#include "engine/core/Application.h"
#include "engine/core/DataFile.h"
#include "engine/core/UserDefault.h"
#include "main/GameSeed.h"
#include "main/HeadlessDriver.h"
#include "main/Options.h"
#include "main/ReplayPlayer.h"
#include "platform/sdl/SdlPlatformConfig.h"

#include <fstream>
#include <iostream>
#include <optional>

#ifndef TESSELLON_VERSION
#define TESSELLON_VERSION "0"
#endif

namespace tessellon {

namespace {

// Status 1 is for a directory or file that cannot be made or written, 2 for a replay that cannot
// be read or used.
constexpr int exitCannotRun = 1;
constexpr int exitBadInput = 2;

} // namespace

ReplaySession::ReplaySession(const Options& options)
    : options_(options), replaying_(!options.replay.empty()) {}

int ReplaySession::prepare() {
    if (!replaying_) {
        seed_ = GameSeed::choose(options_);
        return 0;
    }
    const std::string& path = options_.replay;
    std::string text;
    std::string why;
    if (engine::DataFile::readStream(path, ReplayFile::maxBytes, text, why) !=
        engine::DataFile::Read::Done) {
        std::cerr << "tessellon: cannot read the replay " << path << ": " << why << "\n";
        return exitBadInput;
    }
    ReplayParse parsed = parseReplay(text);
    if (!parsed.error.empty()) {
        std::cerr << "tessellon: " << path << ": " << parsed.error << "\n";
        return exitBadInput;
    }
    file_ = std::move(parsed.file);
    seed_ = file_.seed;
    if (file_.tornLine > 0) {
        std::cerr << "tessellon: " << path << ": line " << file_.tornLine
                  << " was cut off when the session ended; replaying up to it\n";
    }
    // Another version only earns a warning, as the digests decide whether the replay still holds.
    if (file_.program != TESSELLON_VERSION) {
        std::cerr << "tessellon: " << path << " was recorded by tessellon "
                  << engine::shortText(file_.program, 40) << " and this is " << TESSELLON_VERSION
                  << ": where the rules changed, it will diverge\n";
    }
    std::string error;
    // Made last, so an unreadable or damaged replay returns without leaving a directory to clear
    // up.
    if (!records_.create(error)) {
        std::cerr << "tessellon: " << error << "\n";
        return exitCannotRun;
    }
    return 0;
}

void ReplaySession::configure(backend::SdlPlatformConfig& config) const {
    if (replaying_) {
        config.dataDir = records_.path();
        config.openUrls = false;
    }
}

int ReplaySession::start() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (replaying_ && !store->setRecords(file_.records)) {
        std::cerr << "tessellon: damaged replay: the records in its header are not valid\n";
        return exitBadInput;
    }
    if (replaying_ && !store->flush()) {
        return exitCannotRun;
    }
    if (!options_.record.empty()) {
        // Replaying, the header takes the replay's own records and seed.
        recorder_ = std::make_unique<ReplayRecorder>();
        std::string error;
        // Replaying, the recording goes to a temporary first, so the path may name the very file
        // being replayed. A live session writes straight to the path, which keeps its lines if it
        // is killed.
        if (!recorder_->open(options_.record, TESSELLON_VERSION, seed_, error, replaying_)) {
            std::cerr << "tessellon: " << error << "\n";
            // With the recorder dropped, recorder() is null again and finish() writes nothing.
            recorder_.reset();
            return exitCannotRun;
        }
    }
    return 0;
}

int ReplaySession::runReplay(engine::Application& app) {
    if (!options_.headless) {
        ReplayPlayer player(file_, app, nullptr, std::cerr);
        // A null recorder leaves the player comparing digests.
        player.setRecorder(recorder_.get());
        return player.runWindow();
    }
    // Dumps only when asked for: a test wants the verdict, not pages of JSON.
    std::ofstream out;
    // Declared between the stream and the player: the driver must outlive the player that calls
    // it, and go before the stream it writes to.
    std::optional<HeadlessDriver> dumps;
    if (!options_.out.empty()) {
        out.open(options_.out);
        if (!out) {
            std::cerr << "tessellon: cannot write " << options_.out << "\n";
            return exitCannotRun;
        }
        dumps.emplace(app, out, std::cerr);
    }
    ReplayPlayer player(file_, app, dumps ? &*dumps : nullptr, std::cerr);
    player.setRecorder(recorder_.get());
    return player.runHeadless();
}

void ReplaySession::observeWindow(engine::Application& app) {
    if (ReplayRecorder* recorder = recorder_.get()) {
        // The observer holds a plain pointer, so it must not outlast recorder_; finish() takes it
        // off.
        app.setInputObserver([recorder](const engine::InputEvent& event, engine::Vec2 at) {
            recorder->observe(event, at);
        });
    }
}

void ReplaySession::finish(engine::Application& app) {
    // Detached first, so that no event can be written after the end line.
    app.setInputObserver(nullptr);
    // A replay that records again ends its recording itself, once it arrives.
    if (recorder_ && !replaying_) {
        recorder_->finish();
    }
}

} // namespace tessellon
