#include "engine/core/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kHeadlessMark = " headless";

struct Holder {
    std::string pid; // "" when the file names none
    bool headless = false;
};

// What the lock file says of its holder: "PID" or "PID headless".
Holder holderOf(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    Holder holder;
    ssize_t i = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        holder.pid += text[i];
    }
    holder.headless = std::strncmp(text + i, kHeadlessMark, std::strlen(kHeadlessMark)) == 0;
    return holder;
}

std::string inUseMessage(const std::string& dir, const Holder& holder) {
    return "the data directory " + dir + " is in use by another tessellon" +
           (holder.pid.empty() ? "" : " (process " + holder.pid + ")") +
           (holder.headless ? ", a headless run with no window; wait for it to end"
                            : "; close it first") +
           ", or give this one another --data-dir";
}

// Opens the lock file without following a link or waiting on a FIFO; -1
// with `refused` set when something else is on the name.
int openLockFile(const std::string& path, bool& refused) {
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    refused = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A directory that cannot be written can still be locked through a
        // lock file that is already there.
        fd = ::open(path.c_str(), O_RDONLY | flags);
    }
    if (fd < 0) {
        refused = errno == ELOOP || errno == EISDIR || errno == ENXIO;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refused = true;
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace

DirectoryLock::~DirectoryLock() {
    release();
}

DirectoryLock::Result DirectoryLock::acquire(const std::string& dir, std::string& message,
                                             bool headless) {
    release();
    const std::string path = (std::filesystem::path(dir) / fileName).string();
    bool refused = false;
    int fd = openLockFile(path, refused);
    if (fd < 0 && refused) {
        message = path + " is not a lock file (a link, a directory or a special file is on the "
                         "name); move it away and start again";
        return Result::Refused;
    }
    if (fd < 0) {
        message = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unusable;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        int error = errno;
        Holder holder = holderOf(fd);
        holderHeadless_ = holder.headless;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            message = inUseMessage(dir, holder);
            return Result::InUse;
        }
        message = "cannot lock " + path + ": " + std::strerror(error);
        return Result::Unusable;
    }
    fd_ = fd;
    path_ = path;
    // Only for whoever looks; a failed write changes nothing about the lock.
    std::string pid = std::to_string(::getpid()) + (headless ? kHeadlessMark : "") + "\n";
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(fd_, pid.data(), pid.size(), 0);
    }
    return Result::Held;
}

void DirectoryLock::release() {
    if (fd_ >= 0) {
        // Closing the last descriptor of the open file drops the lock.
        ::close(fd_);
        fd_ = -1;
    }
}

std::string DirectoryLock::lost() const {
    if (fd_ < 0) {
        return "the data directory is not locked";
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd_, &held) != 0 || ::lstat(path_.c_str(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
        return path_ + " was removed or replaced while this game ran, so another one may hold "
                       "the data directory now";
    }
    return {};
}

} // namespace engine
