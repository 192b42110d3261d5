#include "engine/core/InstanceBeacon.h"

#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine {

namespace {

// The address of the socket in `dir`; false when the path does not fit.
bool addressIn(const std::string& dir, sockaddr_un& address, std::string& path) {
    path = (std::filesystem::path(dir) / InstanceBeacon::fileName).string();
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

InstanceBeacon::~InstanceBeacon() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
}

bool InstanceBeacon::listen(const std::string& dir) {
    sockaddr_un address;
    std::string path;
    if (fd_ >= 0 || !addressIn(dir, address, path)) {
        return false;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // What a holder that died left behind (unlink takes a link itself, never
    // what it leads to).
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    return true;
}

bool InstanceBeacon::poll() {
    bool asked = false;
    if (fd_ < 0) {
        return false;
    }
    for (int client; (client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(client);
        asked = true;
    }
    return asked;
}

bool InstanceBeacon::knock(const std::string& dir) {
    sockaddr_un address;
    std::string path;
    if (!addressIn(dir, address, path)) {
        return false;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A local connect completes at once or fails at once.
    bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reached;
}

} // namespace engine
