// Keeps a data directory to one running game: an exclusive lock (flock) on
// <dir>/tessellon.lock, held while the object lives. The system drops it when
// the holder ends in any way, a crash or SIGKILL included, so a lock is never
// left stale; the file itself stays and only says which process last held it.
#pragma once

#include <string>

namespace engine {

class DirectoryLock {
public:
    static constexpr const char* fileName = "tessellon.lock";

    enum class Result {
        Held,     // this object holds the directory
        InUse,    // another process holds it
        Unusable, // no lock file could be opened (a read-only directory ...)
    };

    DirectoryLock() = default;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // Takes the lock of `dir` without waiting. On InUse and Unusable,
    // `message` says why, for the player.
    Result acquire(const std::string& dir, std::string& message);
    void release();

private:
    int fd_ = -1;
};

} // namespace engine
