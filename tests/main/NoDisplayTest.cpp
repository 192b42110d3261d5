// A start with a window but nowhere to show it (a display that does not
// answer) stops at once with a message and status 1, before it takes the
// data directory; a headless run needs no display at all.
#include "support/ProgramFixture.h"
#include "support/ScopedEnv.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;
using testsupport::ScopedEnv;

using NoDisplay = testsupport::ProgramFixture;

TEST_F(NoDisplay, AWindowedStartFailsAtOnceAndLeavesTheDataDirectoryAlone) {
    // No driver named, so SDL looks for a display of its own accord.
    ScopedEnv video("SDL_VIDEODRIVER", std::nullopt);
    ScopedEnv x11("DISPLAY", ":4913");
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", testsupport::kNoSessionBus);
    auto windowed = runProgram({"--data-dir", dataDir});
    EXPECT_EQ(windowed.status, 1);
    EXPECT_NE(windowed.err.find("tessellon: cannot open a window (DISPLAY=:4913"),
              std::string::npos)
        << windowed.err;
    EXPECT_NE(windowed.err.find("--headless"), std::string::npos) << windowed.err;
    EXPECT_FALSE(fs::exists(fs::path(dataDir) / "tessellon.lock"));
    EXPECT_TRUE(fs::is_empty(dataDir)) << "nothing written, nothing held";

    auto headless = runProgram({"--headless", "--script", "-", "--data-dir", dataDir}, "dump\n");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_EQ(headless.ofType("dump").size(), 1u);
}

} // namespace
