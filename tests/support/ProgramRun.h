// Runs the built `tessellon` program as a separate process, the way a player
// or another tool would: arguments, a script on standard input, and what it
// printed. Each run gets its own fresh data directory unless one is given.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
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

// A fresh empty directory under the system's temporary folder.
std::string makeTempDir(const std::string& prefix);

// Runs the program with `args`, feeding `input` on standard input.
ProgramResult runProgram(const std::vector<std::string>& args, const std::string& input = "");

// Runs `script` through the headless driver with `dataDir` as the store.
ProgramResult runScript(const std::string& script, const std::string& dataDir);

} // namespace testsupport
