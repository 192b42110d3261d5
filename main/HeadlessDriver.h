// The headless driver: reads one command a line and answers queries with one
// JSON object a line. Coordinates are design pixels, origin bottom-left.
// Commands (X and Y from -100000 to 100000):
//   frames N | down X Y [ID] | move X Y [ID] | up X Y [ID] | tap X Y [ID]
//   key | press KEY | background | foreground | dump | events | store KEY
//   set KEY int|bool|float|double|string VALUE | screenshot FILE.png | quit
// "#" starts a comment; N is at most maxFrames, a line at most maxLineBytes
// long. A bad line is reported on
// the error stream as "line N: what is wrong"; the run then stops with
// status 2, and the store takes no writes from that moment on. SIGTERM or
// SIGINT (StopSignals) ends the run within a frame with 128 + the signal.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Application;
class RenderQueue;
} // namespace engine

namespace tessellon {

class ReplayRecorder;
struct SessionInput;

class HeadlessDriver {
public:
    static constexpr int exitOk = 0;
    static constexpr int exitBadScript = 2;
    // Frames one `frames` command may ask for: over four hours of play.
    static constexpr long maxFrames = 1000000;
    // Bytes in one line of a script; a longer line is a bad line.
    static constexpr size_t maxLineBytes = 1024 * 1024;

    HeadlessDriver(engine::Application& app, std::ostream& out, std::ostream& err);

    // Runs commands until the input ends, `quit`, the game ends, or a bad
    // line; returns the exit status.
    int run(std::istream& in);
    // Runs one line; false when it was bad (the message is already written).
    bool runLine(const std::string& line, int lineNumber);
    bool isFinished() const { return finished_; }
    // Lowers the bound on `frames` (a fuzzer keeps its runs short this way).
    void setFrameLimit(long limit) { frameLimit_ = limit; }
    // Every input the script gives goes to `recorder` too (not owned; null
    // for none). A recorded script may not `set` records: a replay starts
    // from the records the session started with.
    void setRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }

private:
    using Args = std::vector<std::string>;

    bool fail(int lineNumber, const std::string& what);
    bool runCommand(const Args& args, const std::string& rest, int lineNumber);
    bool touchCommand(const Args& args, int lineNumber);
    // A key going down and up, as the window hears it (SdlKeys).
    bool pressCommand(const Args& args, int lineNumber);
    // "open N": the scene of mode N, menu or not, as the menu starts one.
    bool openCommand(const Args& args, int lineNumber);
    bool setCommand(const Args& args, const std::string& rest, int lineNumber);
    void deliver(const SessionInput& input);
    void writeJson(const nlohmann::json& answer);
    void stepFrames(long count);
    void dump();
    void events();

    engine::Application& app_;
    std::ostream& out_;
    std::ostream& err_;
    bool finished_ = false;
    long frameLimit_ = maxFrames;
    ReplayRecorder* recorder_ = nullptr;
};

} // namespace tessellon
