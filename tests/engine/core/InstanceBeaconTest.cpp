// The beacon a refused start knocks on: a knock reaches the listener once,
// nobody listening is no answer (and no wait), a stale socket or a planted
// link on the name is replaced by the listener and never followed.
#include "engine/core/InstanceBeacon.h"

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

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

} // namespace
