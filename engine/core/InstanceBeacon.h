// How a start that was refused a data directory asks the game holding it
// to come to the front: the holder listens on a local socket in the
// directory (<dir>/tessellon.sock) and takes any connection as that
// request; the refused start connects once and goes. A connection carries
// nothing else, so whoever can reach the socket can only raise the window.
// Only the holder of the directory's lock may listen (it replaces whatever
// is on the name).
#pragma once

#include <string>

namespace engine {

class InstanceBeacon {
public:
    static constexpr const char* fileName = "tessellon.sock";

    InstanceBeacon() = default;
    InstanceBeacon(const InstanceBeacon&) = delete;
    InstanceBeacon& operator=(const InstanceBeacon&) = delete;
    // Stops listening and removes the socket.
    ~InstanceBeacon();

    // Starts listening in `dir`; false when it cannot (a path too long for a
    // socket, a read-only directory ...), and nothing else changes.
    bool listen(const std::string& dir);
    // True when someone has asked since the last call; never waits.
    bool poll();

    // Asks the game listening in `dir` to come to the front; false when
    // none listens there. Never waits.
    static bool knock(const std::string& dir);

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace engine
