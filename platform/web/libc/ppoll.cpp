// ppoll(2), which emscripten's C library lacks: poll with the timeout in
// milliseconds. A page has no signals, so there is no mask to swap in.
#include <climits>
#include <poll.h>
#include <signal.h>
#include <time.h>

extern "C" int ppoll(struct pollfd* fds, nfds_t count, const struct timespec* timeout,
                     const sigset_t* /*mask*/) {
    int ms = -1;
    if (timeout) {
        const long long total = timeout->tv_sec * 1000LL + timeout->tv_nsec / 1000000;
        ms = total > INT_MAX ? INT_MAX : static_cast<int>(total);
    }
    return poll(fds, count, ms);
}
