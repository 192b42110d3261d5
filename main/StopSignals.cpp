#include "main/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tessellon {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

void onStop(int signal) {
    stopSignal = signal;
    // A signal that comes after the driver last looked but before it blocks
    // in read() would otherwise wait for one more line: from now on standard
    // input reads as ended. open, dup2 and close are safe in a handler.
    int saved = errno;
    int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (empty >= 0) {
        ::dup2(empty, STDIN_FILENO);
        ::close(empty);
    }
    errno = saved;
}

} // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = &onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignals::takeAsInput(const std::string& path) {
    // Opening a FIFO waits for a writer; a signal ends the wait (EINTR).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    const bool taken = fd == STDIN_FILENO || ::dup2(fd, STDIN_FILENO) == STDIN_FILENO;
    if (fd != STDIN_FILENO) {
        ::close(fd);
    }
    return taken && !received();
}

int StopSignals::received() {
    return stopSignal;
}

void StopSignals::set(int signal) {
    stopSignal = signal;
}

} // namespace tessellon
