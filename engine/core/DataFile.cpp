/*
 * Turns a path into bytes in memory under a limit, and decides separately whether a write may take
 * over a name. Both readers sort open failures through openError, check the opened descriptor with
 * fstat and finish in readAll, which closes it. refuseReplacing opens nothing: it judges by lstat
 * and stat alone.
 */
#include "engine/core/DataFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Reads errno, so it must run before a later call such as close() can overwrite it.
std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

DataFile::Read openError(const std::string& path, std::string& error) {
    error = errnoText("cannot open " + path);
    // ENOTDIR: a data directory that is a file holds nothing.
    if (errno == ENOENT || errno == ENOTDIR) {
        return DataFile::Read::Missing;
    }
    if (errno == EACCES || errno == EPERM) {
        return DataFile::Read::Denied;
    }
    // ENXIO: a socket, or a FIFO nobody writes to.
    if (errno == EISDIR) {
        return DataFile::Read::Directory;
    }
    // ELOOP here means links that run in a circle or too long a chain, since neither reader opens
    // with O_NOFOLLOW.
    if (errno == ENXIO || errno == ELOOP) {
        return DataFile::Read::NotAFile;
    }
    return DataFile::Read::Failed;
}

// Everything `fd` gives, at most `maxBytes`; closes `fd`.
DataFile::Read readAll(int fd, const std::string& path, size_t maxBytes, std::string& out,
                       std::string& error) {
    std::string text;
    char buffer[64 * 1024];
    DataFile::Read result = DataFile::Read::Done;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errnoText("cannot read " + path);
            result = errno == EACCES ? DataFile::Read::Denied : DataFile::Read::Failed;
            break;
        }
        if (n == 0) {
            break;
        }
        // Checked before appending, as a pipe has no size to test beforehand and a file can grow
        // after fstat. With a limit of 4096 and 4000 bytes held, 96 more still fit; 97 give
        // TooLarge.
        if (text.size() + static_cast<size_t>(n) > maxBytes) {
            error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
            result = DataFile::Read::TooLarge;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // A partial text from a failed or over-long read is dropped, never handed over.
    if (result == DataFile::Read::Done) {
        out = std::move(text);
    }
    return result;
}

// A bare "a.json" has an empty parent, which stat() could not look up, so it becomes ".";
// "data/a.json" gives "data".
std::string parentOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    return dir.empty() ? "." : dir;
}

bool ownerOf(const std::string& path, uid_t& owner) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return false;
    }
    owner = st.st_uid;
    return true;
}

} // namespace

DataFile::Read DataFile::read(const std::string& path, size_t maxBytes, std::string& out,
                              std::string& error) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return openError(path, error);
    }
    struct stat st {};
    // Asks the descriptor, not the path, so the answer holds for the file about to be read even if
    // the name changes meanwhile. When fstat fails, the zeroed mode is no directory and the result
    // is NotAFile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        const bool directory = S_ISDIR(st.st_mode);
        error = path + (directory ? " is a directory" : " is not a regular file");
        return directory ? Read::Directory : Read::NotAFile;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
        return Read::TooLarge;
    }
    return readAll(fd, path, maxBytes, out, error);
}

DataFile::Read DataFile::readStream(const std::string& path, size_t maxBytes, std::string& out,
                                    std::string& error) {
    // Without O_NONBLOCK the open of a FIFO waits for its writer; with it, a read before the
    // writer came would look like an empty file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return openError(path, error);
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = path + " is a directory";
        return Read::Directory;
    }
    // Only a regular file's size is known up front; for a pipe the limit is enforced in readAll.
    if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        error = path + " is longer than " + std::to_string(maxBytes) + " bytes";
        return Read::TooLarge;
    }
    return readAll(fd, path, maxBytes, out, error);
}

std::string DataFile::refuseReplacing(const std::string& path, const std::string& target) {
    struct stat st {};
    // lstat does not follow links, so a target that is itself still a link is refused as not
    // regular.
    const bool exists = ::lstat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        return target + " is not a regular file; it is left as it is and nothing is written";
    }
    if (target == path) {
        return {};
    }
    // Through a link, only what the data directory's owner owns (or, for a
    // file yet to be made, the directory it would be made in).
    uid_t dirOwner = 0;
    // For an absent target this is only a placeholder: the condition below overwrites it with the
    // owner of the target's directory before comparing. An owner that cannot be looked up also
    // refuses the write.
    uid_t targetOwner = st.st_uid;
    if (!ownerOf(parentOf(path), dirOwner) ||
        (!exists && !ownerOf(parentOf(target), targetOwner)) || targetOwner != dirOwner) {
        return path + " leads to " + target +
               ", which the data directory's owner does not own; nothing is written";
    }
    return {};
}

} // namespace engine
