// Plays a ReplayFile back into the running game: every input is delivered at
// the frame it was recorded at, after checking that the state it meets has
// the recorded digest, and the end is checked against the recorded final
// state. The game must already run from the file's records (the command line
// sets up a fresh data directory for that). Headless it runs as fast as the
// machine goes; in a window at the recorded speed, which the replay keys
// change: Space pauses and resumes, the Right arrow doubles the speed (up to
// 16 times, then back to normal). The player's touches are not the
// session's: there the back key, like closing the window, ends the replay.
#pragma once

#include "main/ReplayFile.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class Application;
struct InputEvent;
} // namespace engine

namespace tessellon {

class HeadlessDriver;
class ReplayRecorder;

class ReplayPlayer {
public:
    static constexpr int exitArrived = 0;
    static constexpr int exitNotWritten = 1;
    static constexpr int exitDiverged = 3;
    // A recording without its end line: replayed to its last input.
    static constexpr int exitCutShort = 4;
    static constexpr int maxSpeed = 16;

    // `dumps` (may be null) gets the driver's `dump` and `events` lines
    // before every input that is not a move, and at the end.
    ReplayPlayer(const ReplayFile& file, engine::Application& app, HeadlessDriver* dumps,
                 std::ostream& err);

    // Records the session again into `recorder` (not owned) with the
    // digests of this program, which then goes unchecked: for when what a
    // scene dumps changed but its rules did not.
    void setRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

    // The exit status; headless, SIGTERM or SIGINT (StopSignals) stops the
    // replay within a frame with 128 + the signal.
    int runHeadless();
    int runWindow();

private:
    enum class Step { Running, Arrived, Diverged };
    struct WindowControls {
        int speed = 1;
        bool paused = false;
        bool closed = false;
    };

    // The window's own events: the replay keys, its size, its closing.
    void steer(const engine::InputEvent& event, WindowControls& controls, bool running);

    // Delivers what is due at this frame, then runs one frame.
    Step step();
    // Running, or Diverged when an input meets another state than recorded.
    Step deliverDue();
    Step checkEnd();
    // Says why on the error stream; returns Diverged.
    Step diverge(const std::string& why);
    void writeDumps();
    // The verdict on the error stream, and the exit status.
    int conclude(Step last);

    const ReplayFile& file_;
    engine::Application& app_;
    HeadlessDriver* dumps_;
    std::ostream& err_;
    ReplayRecorder* recorder_ = nullptr;
    size_t next_ = 0;
    // The frame of the last input that met the recorded state.
    std::optional<uint64_t> agreedFrame_;
};

} // namespace tessellon
