// Opens a web page with the desktop's opener (xdg-open), so that the game
// can tell when no browser comes up: SDL's own call reports success as soon
// as it has forked, whether or not an opener exists. The address goes to
// the opener as one argument, never through a shell. The opener is waited
// for a moment only: a quick non-zero exit is a failure, one still running
// then is taken as a browser on its way, and is reaped later.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace backend {

class UrlOpener {
public:
    static constexpr const char* kOpener = "xdg-open";
    static constexpr int kWaitMilliseconds = 600;

    UrlOpener() = default;
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // False when there is no opener on the PATH, it cannot be started, or
    // it fails at once.
    bool open(const std::string& url);
    // Collects openers that have ended since.
    void reap();

private:
    std::vector<pid_t> running_;
};

} // namespace backend
