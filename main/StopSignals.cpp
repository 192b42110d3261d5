#include "main/StopSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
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
    // Without waiting: opening a FIFO would wait for a writer, and a signal
    // that came just before the open could not end that wait.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        // Waits for the first bytes or the writer's end with the stop signals
        // let through only inside ppoll, so none can slip in before it waits.
        sigset_t stops, others;
        sigemptyset(&stops);
        sigaddset(&stops, SIGTERM);
        sigaddset(&stops, SIGINT);
        sigprocmask(SIG_BLOCK, &stops, &others);
        pollfd ready{fd, POLLIN, 0};
        while (!received() && ::ppoll(&ready, 1, nullptr, &others) < 0 && errno == EINTR) {
        }
        sigprocmask(SIG_SETMASK, &others, nullptr);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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
