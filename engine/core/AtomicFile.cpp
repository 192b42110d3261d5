#include "engine/core/AtomicFile.h"

#include "engine/core/DataFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kRandomLength = 6;
// As the kernel's own limit on links followed in one lookup.
constexpr int kMaxLinks = 40;
constexpr int kMaxNameTries = 100;

std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Six characters of [A-Za-z0-9] from the kernel's generator (never the
// game's lrand48, whose sequence must not move); a clock and a counter when
// the kernel has none to give.
std::string randomName() {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomLength] = {};
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<unsigned long> counter{0};
        auto mixed = static_cast<unsigned long>(
                         std::chrono::steady_clock::now().time_since_epoch().count()) ^
                     (static_cast<unsigned long>(::getpid()) << 20) ^ (counter++ * 2654435761u);
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mixed);
            mixed = mixed >> 8 | mixed << (sizeof mixed * CHAR_BIT - 8);
            mixed *= 6364136223846793005u;
        }
    }
    std::string name;
    for (unsigned char b : bytes) {
        name += kAlphabet[b % (sizeof kAlphabet - 1)];
    }
    return name;
}

AtomicFile::NameSource nameSource = &randomName;
AtomicFile::WriteListener writeListener = nullptr;

// The file `path` finally names once every symbolic link in its last part
// is followed (it may not exist yet). "" with `error` set on a loop.
std::string followLinks(const std::string& path, std::string& error) {
    fs::path at = path;
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) {
            return at.string();
        }
        fs::path target = fs::read_symlink(at, ec);
        if (ec) {
            error = "cannot read the link " + at.string() + ": " + ec.message();
            return {};
        }
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    error = "too many links from " + path;
    return {};
}

// A new, empty file beside `target`, opened for writing; -1 with `error` set
// when none can be made. O_EXCL with O_CREAT refuses any name that exists,
// a link included, so nothing planted on the name is ever opened.
int createTemporary(const fs::path& target, std::string& temporary, std::string& error) {
    for (int tries = 0; tries < kMaxNameTries; ++tries) {
        temporary = target.string() + kTemporaryMark + nameSource();
        int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            return fd;
        }
        if (errno != EEXIST) {
            error = errnoText("cannot create " + temporary);
            return -1;
        }
    }
    error = "cannot create a temporary beside " + target.string() + ": every name taken";
    return -1;
}

// The whole of `text` through `fd`, on the disk before this returns, and
// `fd` closed. "" on success, else what went wrong.
std::string writeSynced(int fd, const std::string& name, const std::string& text) {
    std::string error;
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = errnoText("cannot write " + name);
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0) {
        error = errnoText("cannot sync " + name);
    }
    // Some file systems only report a failed write at close.
    if (::close(fd) != 0 && error.empty()) {
        error = errnoText("cannot close " + name);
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
    std::string error;
    const std::string target = followLinks(path, error);
    if (target.empty()) {
        return error;
    }
    if (std::string refused = DataFile::refuseReplacing(path, target); !refused.empty()) {
        return refused;
    }
    std::string temporary;
    int fd = createTemporary(target, temporary, error);
    if (fd < 0) {
        return error;
    }
    // A replaced file keeps its permissions (a private store stays private).
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0) {
        error = errnoText("cannot set the mode of " + temporary);
        ::close(fd);
    } else {
        error = writeSynced(fd, temporary, text);
    }
    if (error.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errnoText("cannot rename " + temporary);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    const std::string dir = fs::path(target).parent_path().string();
    std::string dirError = syncDirectory(dir.empty() ? "." : dir);
    if (syncWarning) {
        *syncWarning = std::move(dirError);
    }
    if (writeListener) {
        writeListener(target);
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

bool AtomicFile::isTemporaryName(const std::string& fileName, const std::string& targetName) {
    const std::string stem = targetName + kTemporaryMark;
    return fileName.size() > stem.size() && fileName.compare(0, stem.size(), stem) == 0;
}

void AtomicFile::removeStaleTemporaries(const std::string& path) {
    std::string error;
    std::string target = followLinks(path, error);
    if (target.empty()) {
        return;
    }
    fs::path dir = fs::path(target).parent_path();
    std::string name = fs::path(target).filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // unlink removes a planted link itself, never what it leads to.
        if (isTemporaryName(entry, name) || entry == name + ".tmp") {
            ::unlink(it->path().c_str());
        }
    }
}

void AtomicFile::setNameSource(NameSource source) {
    nameSource = source ? source : &randomName;
}

void AtomicFile::setWriteListener(WriteListener listener) {
    writeListener = listener;
}

} // namespace engine
