#include "engine/core/InstanceBeacon.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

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
    for (Pending& client : pending_) {
        ::close(client.fd);
    }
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
    // Nobody can connect before listen(), so the mode is set in between.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return false;
    }
    fd_ = fd;
    path_ = path;
    return true;
}

bool InstanceBeacon::readRequest(Pending& client, bool& done) {
    const std::string expected = request;
    char buffer[64];
    ssize_t n = ::recv(client.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        done = Clock::now() >= client.deadline;
        return false;
    }
    if (n > 0) {
        client.received.append(buffer, static_cast<size_t>(n));
    }
    const bool whole = client.received == expected;
    // A wrong byte, the end of the connection or an error ends it.
    done = whole || n <= 0 || expected.compare(0, client.received.size(), client.received) != 0;
    return whole;
}

bool InstanceBeacon::poll() {
    if (fd_ < 0) {
        return false;
    }
    for (int taken = 0; taken < maxAcceptsPerPoll; ++taken) {
        int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            break;
        }
        if (pending_.size() >= maxPending) {
            ::close(client);
            continue;
        }
        pending_.push_back({client, Clock::now() + readTimeout, {}});
    }
    bool asked = false;
    for (size_t i = 0; i < pending_.size();) {
        bool done = false;
        asked = readRequest(pending_[i], done) || asked;
        if (done) {
            ::close(pending_[i].fd);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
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
    // A local connect completes at once or fails at once, and the request
    // fits the socket's buffer.
    const size_t length = std::strlen(request);
    bool reached =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, request, length, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
    ::close(fd);
    return reached;
}

bool InstanceBeacon::knockSoon(const std::string& dir) {
    constexpr int kTries = 20;
    constexpr auto kPause = std::chrono::milliseconds(50);
    for (int i = 0; i < kTries; ++i) {
        if (knock(dir)) {
            return true;
        }
        std::this_thread::sleep_for(kPause);
    }
    return false;
}

} // namespace engine
