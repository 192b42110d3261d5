// The application as the program runs it: the entry hook's line on
// standard error, and the driver's background and foreground commands going
// through the application's own lifecycle.
#include "support/ProgramFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::runScript;

using GameAppProgram = testsupport::ProgramFixture;

TEST_F(GameAppProgram, TheEntryHookWritesOneDebugLineTaggedMainToStandardError) {
    // The script does nothing but quit, so the line has to come from starting the program.
    auto r = runScript("quit\n", dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    size_t first = r.err.find("D/main: ");
    // Without this, a missing line would make first + 1 wrap to 0 and r.err[first - 1] read out of
    // range.
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("D/main: ", first + 1), std::string::npos) << "one line only";
    // Testing for 0 first keeps the index from going below the start of the text.
    EXPECT_TRUE(first == 0 || r.err[first - 1] == '\n') << "a line of its own";
}

TEST_F(GameAppProgram, BackgroundAndForegroundPauseAndResumeTheMusicAndHoldTheFrames) {
    // The first "events" collects what the start of the program recorded, so answer 1 covers only
    // the background stretch and answer 2 only the return.
    auto r = runScript("frames 1\nevents\nbackground\nframes 3\nevents\nforeground\nframes 1\n"
                       "events\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto events = r.ofType("events");
    ASSERT_EQ(events.size(), 3u);
    auto music = [&](size_t i) {
        std::vector<std::string> actions;
        for (const json& e : events[i]["events"]) {
            if (e["type"] == "music") {
                actions.push_back(e["action"]);
            }
        }
        return actions;
    };
    EXPECT_EQ(music(1), std::vector<std::string>{"pause"});
    EXPECT_EQ(music(2), std::vector<std::string>{"resume"}) << "music is on at every start";
    auto dump = r.ofType("dump");
    ASSERT_EQ(dump.size(), 1u);
    // One frame before and one after make 2; the three asked for in between are not counted.
    EXPECT_EQ(dump[0]["frame"], 2) << "no frames ran in the background";
}

} // namespace
