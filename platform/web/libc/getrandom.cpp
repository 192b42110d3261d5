// getrandom(2), which emscripten's C library declares but does not have:
// the browser's (or node's) cryptographic generator through getentropy, at
// most 256 bytes at a time as getentropy allows.
#include <cerrno>
#include <sys/random.h>
#include <unistd.h>

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned /*flags*/) {
    if (length > 256) {
        length = 256;
    }
    if (getentropy(buffer, length) != 0) {
        return -1;
    }
    return static_cast<ssize_t>(length);
}
