/*
 * Makes a private directory for one replay and removes it with its contents when the object goes.
 * A killed replay cannot do that, so create() first sweeps the base directory for abandoned ones.
 * Age and a lock probe tell those from directories still in use.
 */
#include "main/ScratchDirectory.h"

#include "engine/core/DirectoryLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tessellon {

namespace {

namespace fs = std::filesystem;

constexpr const char* kPrefix = "tessellon-replay-";
// A directory just made may not be locked yet by the replay that made it.
constexpr auto kGrace = std::chrono::minutes(1);

std::string baseDirectory() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return base && *base ? base : "/tmp";
}

// A replay's directory that nobody holds: its replay was killed.
bool isStale(const fs::path& dir) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link is never taken for a directory.
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        return false;
    }
    const auto age =
        std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
    // A modification time in the future gives a negative age and counts as fresh.
    if (age < kGrace) {
        return false;
    }
    engine::DirectoryLock probe;
    std::string message;
    return probe.acquire(dir.string(), message) == engine::DirectoryLock::Result::Held;
}

} // namespace

void ScratchDirectory::removeStale() {
    std::error_code ec;
    for (fs::directory_iterator it(baseDirectory(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kPrefix, 0) == 0 && isStale(it->path())) {
            // Kept apart from ec, which ends the scan: one directory that cannot be removed does
            // not stop the rest.
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

ScratchDirectory::~ScratchDirectory() {
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
}

bool ScratchDirectory::create(std::string& error) {
    removeStale();
    std::string pattern = baseDirectory() + "/" + kPrefix + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a directory like " + pattern + ": " + std::strerror(errno);
        return false;
    }
    // mkdtemp has replaced the X's in place, so pattern now holds the real name.
    path_ = pattern;
    return true;
}

} // namespace tessellon
