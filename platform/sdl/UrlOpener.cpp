/*
 * Starts the opener as a child process, polls it for up to 600 ms to catch an early failure, and
 * keeps the ids of those still running so that reap() can collect them.
 */
#include "platform/sdl/UrlOpener.h"

#include <algorithm>
#include <chrono>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace backend {

UrlOpener::~UrlOpener() {
    reap();
}

bool UrlOpener::open(const std::string& url) {
    std::string opener = kOpener;
    std::string address = url;
    char* argv[] = {opener.data(), address.data(), nullptr};
    pid_t pid = -1;
    // posix_spawnp reports an opener missing from the PATH itself.
    if (posix_spawnp(&pid, kOpener, nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    running_.push_back(pid);
    return true;
}

void UrlOpener::reap() {
    // WNOHANG gives 0 while the child still runs; its pid once collected, or -1 on error, takes it
    // off the list.
    std::erase_if(running_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace backend
