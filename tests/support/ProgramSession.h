// The built `tessellon` program driven line by line: a headless run whose
// driver commands are written one at a time and whose answers are read as
// they come, so a test can decide its next input from the last dump (a bot
// playing a game). Standard error goes to a file that error() returns. A
// script known in full beforehand is simpler through runScript (ProgramRun).
#pragma once

#include "support/TempDir.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class ProgramSession {
public:
    // Starts `tessellon --headless --script - --data-dir dataDir`, then
    // `moreArgs`.
    explicit ProgramSession(const std::string& dataDir,
                            const std::vector<std::string>& moreArgs = {});
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;
    // Closes the input and waits for the program.
    ~ProgramSession();

    bool isRunning() const { return pid_ > 0 && in_ && out_; }
    // The program's process, for signalling it.
    pid_t pid() const { return pid_; }

    // Writes one driver command that prints nothing.
    void send(const std::string& line);
    // Writes a query ("dump", "events", "store KEY") and returns its answer;
    // null when the program gave none.
    nlohmann::json query(const std::string& line);

    // Ends the input and returns the exit status.
    int finish();
    // Ends the program with `signal` (a crash, kill -9) and returns its status.
    int kill(int signal);
    std::string error() const;

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
    TempDir dir_; // holds the standard error file
    int status_ = -1;
};

} // namespace testsupport
