// SIGTERM and SIGINT asking a headless run to stop. The handler only notes
// the signal; the driver looks between frames and between lines and ends the
// run as a normal return, so no store write is cut short and the program
// leaves with 128 + the signal, as a shell reports a run a signal ended.
// Installed without SA_RESTART, so a driver waiting for its next line is
// woken too: the read fails with EINTR and the input looks ended. The
// handler also puts /dev/null on standard input, so a signal that comes just
// before the driver blocks in read() cannot leave it waiting.
#pragma once

#include <string>

namespace tessellon {

class StopSignals {
public:
    StopSignals() = delete;

    // Takes over SIGTERM and SIGINT for the rest of the process.
    static void install();
    // The signal that asked to stop, or 0.
    static int received();
    // Puts the file at `path` (a FIFO, /dev/stdin ...) on standard input, so
    // that a signal ends a wait for its next line as it does for `-`; false
    // when it cannot be opened, or a signal came while opening waited.
    static bool takeAsInput(const std::string& path);
    // For tests: as if `signal` had come (0 forgets it).
    static void set(int signal);
};

} // namespace tessellon
