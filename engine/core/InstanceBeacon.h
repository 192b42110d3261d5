// How a start that was refused a data directory asks the game holding it
// to come to the front: the holder listens on a local socket in the
// directory (<dir>/tessellon.sock, mode 0600 whatever the umask) and raises
// its window only for a connection that sends the request a refused start
// sends; anything else is dropped. It never waits: a few connections are
// taken each frame, and one that says nothing is dropped after a moment.
// Only the holder of the directory's lock may listen (it replaces whatever
// is on the name).
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class InstanceBeacon {
public:
    static constexpr const char* fileName = "tessellon.sock";
    // What a refused start sends.
    static constexpr const char* request = "tessellon raise 1\n";
    // Connections taken by one poll, and held at once while they say nothing.
    static constexpr int maxAcceptsPerPoll = 8;
    static constexpr size_t maxPending = 8;
    static constexpr std::chrono::milliseconds readTimeout{500};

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
    // Connections accepted that have not yet said what they want.
    size_t pendingCount() const { return pending_.size(); }

    // Asks the game listening in `dir` to come to the front; false when
    // none listens there. Never waits.
    static bool knock(const std::string& dir);
    // As knock, trying again for a moment: a game that has just taken the
    // lock may not listen yet.
    static bool knockSoon(const std::string& dir);

private:
    struct Pending {
        int fd;
        std::chrono::steady_clock::time_point deadline;
        std::string received;
    };
    // True when `client` has sent the request; `done` when it is to go.
    static bool readRequest(Pending& client, bool& done);

    int fd_ = -1;
    std::string path_;
    std::vector<Pending> pending_;
};

} // namespace engine
