/*
 * Replaces whole files and moves unusable ones out of the way. Errors travel as text, empty
 * meaning success, so a later step of write() runs only while the text is still empty. The
 * temporary lies beside its target because rename() replaces a file in one step only within one
 * file system.
 */
#include "app/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Call it straight after the failing call, before another one can overwrite errno.
std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

std::string writeSynced(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errnoText("cannot create " + path);
    }
    std::string error;
    size_t done = 0;
    // write() may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
    // remaining 6 from offset 4. EINTR means a signal came before any byte was written, so the
    // same piece is tried again.
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errnoText("cannot write " + path);
            break;
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the real name pointing at
    // incomplete contents.
    if (error.empty() && ::fsync(fd) != 0) {
        error = errnoText("cannot sync " + path);
    }
    // Some file systems only report a failed write at close.
    if (::close(fd) != 0 && error.empty()) {
        error = errnoText("cannot close " + path);
    }
    return error;
}

// Makes the rename itself durable; file systems that cannot sync a
// directory say EINVAL, and there is nothing more to do on those.
void syncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string AtomicFile::write(const std::string& path, const std::string& text) {
    std::string temporary = path + ".tmp";
    std::string error = writeSynced(temporary, text);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errnoText("cannot replace " + path);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // A bare file name has an empty parent path, which syncDirectory() takes as the current
    // directory.
    syncDirectory(fs::path(path).parent_path());
    return {};
}

std::string AtomicFile::moveAside(const std::string& path) {
    // With .corrupt-1 and .corrupt-2 taken, the file becomes .corrupt-3. A name whose status
    // cannot be read counts as taken too.
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // symlink_status: a dangling link still takes the name.
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) {
            continue;
        }
        fs::rename(path, aside, ec);
        return ec ? "cannot move " + path + " aside: " + ec.message() : std::string();
    }
    return "no free name to move " + path + " aside";
}
