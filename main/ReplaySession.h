// What --record and --replay add to a run of the game. Recording, it writes
// the session to a replay file as it goes (ReplayRecorder). Replaying, it
// reads the file before anything starts, gives the platform a fresh scratch
// data directory holding the file's records (the player's own are never read
// or written) and runs the ReplayPlayer instead of the game's own loop or
// the driver's script. It also decides the seed the run deals from: the
// replay's own, or the one the options choose (GameSeed).
#pragma once

#include "main/ReplayFile.h"
#include "main/ReplayRecorder.h"
#include "main/ScratchDirectory.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace backend {
struct SdlPlatformConfig;
} // namespace backend

namespace engine {
class Application;
} // namespace engine

namespace tessellon {

struct Options;

class ReplaySession {
public:
    explicit ReplaySession(const Options& options);

    bool isReplaying() const { return replaying_; }
    // Null when the session is not recorded.
    ReplayRecorder* recorder() const { return recorder_.get(); }
    // The seed the run deals from, once prepared; none for the generator's
    // initial state.
    std::optional<uint32_t> seed() const { return seed_; }

    // Before the platform starts: reads the replay and makes its directory.
    // 0, or the exit status (2 for a file that is not a whole replay).
    int prepare();
    // Points the platform at the replay's directory, and keeps it from
    // opening pages.
    void configure(backend::SdlPlatformConfig& config) const;
    // Once the store knows its directory: puts the replay's records there, or
    // opens the recording (whose header then takes the records as they are).
    // 0, or the exit status.
    int start();
    // A replay instead of the game's loop or a script; the exit status.
    int runReplay(engine::Application& app);
    // The window's events go to the recording too.
    void observeWindow(engine::Application& app);
    // Writes the end of a recording.
    void finish(engine::Application& app);

private:
    const Options& options_;
    bool replaying_ = false;
    ReplayFile file_;
    std::optional<uint32_t> seed_;
    ScratchDirectory records_;
    std::unique_ptr<ReplayRecorder> recorder_;
};

} // namespace tessellon
