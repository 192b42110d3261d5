// Keeps a data directory to one running game: an exclusive lock (flock) on
// <dir>/tessellon.lock, held while the object lives. The system drops it when
// the holder ends in any way, a crash or SIGKILL included, so a lock is never
// left stale; the file itself stays and only says which process last held it
// and whether it runs headless. Only a regular file is locked: a link, a FIFO
// or a directory on the name is a refusal, never a start without a lock.
#pragma once

#include <string>

namespace engine {

class DirectoryLock {
public:
    static constexpr const char* fileName = "tessellon.lock";

    enum class Result {
        Held,     // this object holds the directory
        InUse,    // another process holds it
        Refused,  // something other than a lock file is on the name
        Unusable, // no lock file can be made (a read-only directory ...)
    };

    DirectoryLock() = default;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    // Takes the lock of `dir` without waiting; `headless` goes into the
    // file for a refused start to tell the player. On anything but Held,
    // `message` says why, for the player.
    Result acquire(const std::string& dir, std::string& message, bool headless = false);
    void release();
    // "" while this object holds the lock of the file on the name; else why
    // not (the file was removed or replaced, so another game may hold the
    // directory now).
    std::string lost() const;
    // After InUse: the holder said it runs headless (no window to raise).
    bool holderIsHeadless() const { return holderHeadless_; }

private:
    int fd_ = -1;
    std::string path_;
    bool holderHeadless_ = false;
};

} // namespace engine
