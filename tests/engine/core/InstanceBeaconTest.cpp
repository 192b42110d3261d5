// The beacon a refused start knocks on: a knock reaches the listener once,
// nobody listening is no answer (and no wait), a stale socket or a planted
// link on the name is replaced by the listener and never followed; only
// the request raises, and garbage, silence or a crowd never stall the game
// or keep a descriptor.
#include "engine/core/InstanceBeacon.h"

#include "support/TempDir.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::InstanceBeacon;

TEST(InstanceBeaconTest, AKnockReachesTheListenerOnce) {
    testsupport::TempDir dir;
    EXPECT_FALSE(InstanceBeacon::knock(dir.str())) << "nobody listens yet";
    {
        InstanceBeacon beacon;
        ASSERT_TRUE(beacon.listen(dir.str()));
        EXPECT_FALSE(beacon.poll());
        EXPECT_TRUE(InstanceBeacon::knock(dir.str()));
        EXPECT_TRUE(InstanceBeacon::knock(dir.str()));
        EXPECT_TRUE(beacon.poll()) << "two knocks, one request";
        EXPECT_FALSE(beacon.poll());
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / InstanceBeacon::fileName)));
    EXPECT_FALSE(InstanceBeacon::knock(dir.str())) << "the listener has gone";
}

TEST(InstanceBeaconTest, WhatLiesOnTheNameIsReplacedNeverFollowed) {
    testsupport::TempDir dir, other;
    std::ofstream(other / "victim") << "untouched";
    fs::create_symlink(other / "victim", dir / InstanceBeacon::fileName);
    EXPECT_FALSE(InstanceBeacon::knock(dir.str()));

    InstanceBeacon beacon;
    ASSERT_TRUE(beacon.listen(dir.str()));
    EXPECT_TRUE(InstanceBeacon::knock(dir.str()));
    EXPECT_TRUE(beacon.poll());
    std::ifstream in(other / "victim");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "untouched");

    // A path too long for a socket: no beacon, and nothing made.
    std::string deep = dir.str() + "/" + std::string(120, 'd');
    fs::create_directories(deep);
    InstanceBeacon far;
    EXPECT_FALSE(far.listen(deep));
    EXPECT_TRUE(fs::is_empty(deep));
}

// A connection to the beacon in `dir` that sends `text`; -1 when none.
int connectAndSend(const std::string& dir, const std::string& text) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = dir + "/" + InstanceBeacon::fileName;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    if (!text.empty()) {
        EXPECT_EQ(::send(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    }
    return fd;
}

TEST(InstanceBeaconTest, OnlyTheRequestRaisesAndNothingStallsOrLeaks) {
    testsupport::TempDir dir;
    const mode_t umaskBefore = ::umask(0);
    InstanceBeacon beacon;
    const bool listening = beacon.listen(dir.str());
    ::umask(umaskBefore);
    ASSERT_TRUE(listening);
    struct stat st {};
    ASSERT_EQ(::stat((dir / InstanceBeacon::fileName).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "whatever the umask";

    for (const char* garbage : {"GET / HTTP/1.0\r\n\r\n", "tessellon raise 2\n", "x"}) {
        ::close(connectAndSend(dir.str(), garbage));
        EXPECT_FALSE(beacon.poll()) << garbage;
    }
    EXPECT_EQ(beacon.pendingCount(), 0u);

    // Silent connections, more than are held at once: each poll returns at
    // once, and they are dropped after the read timeout.
    // (In rounds: connects beyond the listen backlog would wait.)
    std::vector<int> silent;
    auto before = std::chrono::steady_clock::now();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 4; ++i) {
            silent.push_back(connectAndSend(dir.str(), ""));
        }
        EXPECT_FALSE(beacon.poll());
    }
    // Three polls that each waited out a silent connection would take 1.5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2 * InstanceBeacon::readTimeout);
    EXPECT_LE(beacon.pendingCount(), InstanceBeacon::maxPending);
    std::this_thread::sleep_for(InstanceBeacon::readTimeout + std::chrono::milliseconds(50));
    EXPECT_FALSE(beacon.poll());
    EXPECT_EQ(beacon.pendingCount(), 0u);
    for (int fd : silent) {
        ::close(fd);
    }

    // A request sent in pieces still counts.
    int fd = connectAndSend(dir.str(), "tessellon ");
    EXPECT_FALSE(beacon.poll());
    ASSERT_EQ(::send(fd, "raise 1\n", 8, 0), 8);
    EXPECT_TRUE(beacon.poll());
    ::close(fd);
}

} // namespace
