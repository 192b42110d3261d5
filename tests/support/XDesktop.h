// A private X desktop for the window's tests: an Xvfb server with a window
// manager that decorates windows (openbox), as a player's desktop has. Both
// go when the object does. `ready()` is false, with `problem()` saying why,
// when a program is missing (`missing()`: scripts/setup's test packages
// install them) or does not come up within kStartMilliseconds.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

namespace testsupport {

class XDesktop {
public:
    // A test still running after `secondsAllowed` loses its server, which
    // ends a wait on it (Xlib exits on a lost connection) instead of
    // hanging the suite.
    explicit XDesktop(int secondsAllowed = 60);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    static constexpr int kStartMilliseconds = 60000;

    bool ready() const { return problem_.empty(); }
    bool missing() const { return missing_; }
    const std::string& problem() const { return problem_; }
    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }
    // Runs `command` (a shell line) on this display; its standard output.
    std::string run(const std::string& command) const;

private:
    void start();
    void watch(int seconds);

    std::thread watchdog_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string display_;
    std::string problem_;
    bool missing_ = false;
};

} // namespace testsupport
