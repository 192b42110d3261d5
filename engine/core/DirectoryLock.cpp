#include "engine/core/DirectoryLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

// The process number the lock file holds, or "" when it holds none.
std::string holderOf(int fd) {
    char text[32] = {};
    ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        pid += text[i];
    }
    return pid;
}

} // namespace

DirectoryLock::~DirectoryLock() {
    release();
}

DirectoryLock::Result DirectoryLock::acquire(const std::string& dir, std::string& message) {
    release();
    const std::string path = (std::filesystem::path(dir) / fileName).string();
    // O_NOFOLLOW: a link planted on the name is refused, never written.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A directory that cannot be written can still be locked through a
        // lock file that is already there.
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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
        std::string pid = holderOf(fd);
        ::close(fd);
        if (error == EWOULDBLOCK) {
            message = "the data directory " + dir + " is in use by another tessellon" +
                      (pid.empty() ? "" : " (process " + pid + ")") +
                      "; close it first, or give this one another --data-dir";
            return Result::InUse;
        }
        message = "cannot lock " + path + ": " + std::strerror(error);
        return Result::Unusable;
    }
    fd_ = fd;
    // Only for whoever looks; a failed write changes nothing about the lock.
    std::string pid = std::to_string(::getpid()) + "\n";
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

} // namespace engine
