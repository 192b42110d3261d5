// Runs the built `tessellon` program once as a separate process, the way a
// player or another tool would: arguments and a whole script on standard
// input go in, the exit status and everything it printed come out. For a
// run that is fed a line at a time from its answers, see ProgramSession;
// for a fresh data directory per test, ProgramFixture.
#pragma once

#include <nlohmann/json.hpp>
#include <spawn.h>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int status = -1;
    std::string out;
    std::string err;
    // Standard output read as JSON lines (lines that are not JSON are skipped).
    std::vector<nlohmann::json> json() const;
    // The JSON lines of one type ("dump", "events" ...).
    std::vector<nlohmann::json> ofType(const std::string& type) const;
};

// Driver lines that take a run from the menu, where every run starts, into
// a block-puzzle game of mode 0 (the menu's top icon).
inline constexpr const char* menuToBlockMode0 = "tap 384 970\nframes 1\n";

// Runs the program with `args`, feeding `input` on standard input.
ProgramResult runProgram(const std::vector<std::string>& args, const std::string& input = "");

// Runs `script` through the headless driver with `dataDir` as the store.
ProgramResult runScript(const std::string& script, const std::string& dataDir);

// What runProgram and ProgramSession share. The arguments of a headless run
// that reads its script from standard input and keeps its store in `dataDir`.
std::vector<std::string> scriptArgs(const std::string& dataDir);
// Starts the program with `args` (without the program's own name) and the
// standard streams `files` sets up; -1 when it cannot be started.
pid_t spawnProgram(const std::vector<std::string>& args, const posix_spawn_file_actions_t& files);
// Waits for `pid` to end: its exit status, or 128 + the signal that ended it.
int waitForExit(pid_t pid);

} // namespace testsupport
