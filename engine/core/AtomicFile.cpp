#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The whole of `text` in a new file at `path`, on the disk before this
// returns. "" on success, else what went wrong.
std::string writeSynced(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return errnoText("cannot create " + path);
    }
    std::string error;
    size_t done = 0;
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
    if (error.empty() && ::fsync(fd) != 0) {
        error = errnoText("cannot sync " + path);
    }
    // Some file systems only report a failed write at close.
    if (::close(fd) != 0 && error.empty()) {
        error = errnoText("cannot close " + path);
    }
    return error;
}

// Makes the rename itself durable. File systems that cannot sync a directory
// say EINVAL; there is nothing more to do on those.
std::string syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errnoText("cannot open " + dir);
    }
    std::string error;
    if (::fsync(fd) != 0 && errno != EINVAL) {
        error = errnoText("cannot sync " + dir);
    }
    ::close(fd);
    return error;
}

} // namespace

std::string AtomicFile::write(const std::string& path, const std::string& text,
                              std::string* syncWarning) {
    const std::string temporary = path + ".tmp";
    std::string error = writeSynced(temporary, text);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errnoText("cannot rename " + temporary);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    const std::string dir = fs::path(path).parent_path().string();
    std::string dirError = syncDirectory(dir.empty() ? "." : dir);
    if (syncWarning) {
        *syncWarning = std::move(dirError);
    }
    return {};
}

std::string AtomicFile::moveAside(const std::string& path, std::string& error) {
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        // symlink_status: a dangling link still takes the name.
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) {
            continue;
        }
        fs::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
        return aside.string();
    }
    error = "no free name";
    return {};
}

} // namespace engine
