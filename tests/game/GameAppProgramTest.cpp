// The application as the program runs it: the entry hook's line on
// standard error, the driver's background and foreground commands going
// through the application's own lifecycle, and a game's best kept when the
// program leaves in the middle of it.
#include "support/DriverEvents.h"
#include "support/MenuIcons.h"
#include "support/PopBot.h"
#include "support/ProgramFixture.h"
#include "support/ProgramSession.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::ProgramSession;
using testsupport::runScript;

// Steps a pop game until it waits for a tap.
json popWaitingForATap(ProgramSession& run) {
    json state = run.query("dump")["state"];
    for (int guard = 0; guard < 100 && (state["status"] != "SelectItems" || state["isWait"]);
         ++guard) {
        run.send("frames 15");
        state = run.query("dump")["state"];
    }
    return state;
}

// From the menu into a pop game over a stored best of 5, then one pop: the
// state once the game waits for the next tap, its live best above the
// stored one.
json popOnceOverTheBest(ProgramSession& run) {
    run.send(testsupport::iconTap(3));
    json state = popWaitingForATap(run);
    EXPECT_EQ(state["status"], "SelectItems");
    auto cell = testsupport::PopBot(state).choose();
    EXPECT_TRUE(cell);
    if (cell) {
        run.send("tap " + testsupport::at(testsupport::PopBot::tapAt(*cell)));
    }
    return popWaitingForATap(run);
}

using GameAppProgram = testsupport::ProgramFixture;

TEST_F(GameAppProgram, TheEntryHookWritesOneDebugLineTaggedMainToStandardError) {
    auto r = runScript("quit\n", dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    size_t first = r.err.find("D/main: ");
    ASSERT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("D/main: ", first + 1), std::string::npos) << "one line only";
    EXPECT_TRUE(first == 0 || r.err[first - 1] == '\n') << "a line of its own";
}

TEST_F(GameAppProgram, BackgroundAndForegroundPauseAndResumeTheMusicAndHoldTheFrames) {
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
    EXPECT_EQ(dump[0]["frame"], 2) << "no frames ran in the background";
}

// Mid-game, with a best above the stored one that no overlay has stored yet,
// the program goes to the background and is killed there (as a phone does),
// its window closes (Ctrl+Q makes the same event), or a signal stops it: the
// store, read back once the process has ended, holds the live best.
TEST_F(GameAppProgram, AGameLeftMidwayKeepsItsNewBest) {
    struct Case {
        const char* name;
        std::function<int(ProgramSession&)> leave;
        int status;
    };
    const Case cases[] = {
        {"background, then killed",
         [](ProgramSession& run) {
             run.send("background");
             run.query("dump"); // the line has been taken
             return run.kill(SIGKILL);
         },
         128 + SIGKILL},
        {"window closed",
         [](ProgramSession& run) {
             run.send("press Ctrl+Q");
             return run.finish();
         },
         0},
        {"SIGTERM", [](ProgramSession& run) { return run.kill(SIGTERM); }, 128 + SIGTERM},
        {"SIGINT", [](ProgramSession& run) { return run.kill(SIGINT); }, 128 + SIGINT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        ASSERT_EQ(runScript("set aaa3 int 5\n", dir.str()).status, 0);
        int score = 0;
        {
            ProgramSession run(dir.str());
            json state = popOnceOverTheBest(run);
            score = state["score"];
            ASSERT_GT(score, 5);
            ASSERT_EQ(state["pauseState"], "playing") << "no overlay has stored it";
            ASSERT_EQ(run.query("store aaa3")["value"], 5);
            EXPECT_EQ(c.leave(run), c.status) << run.error();
        }
        auto after = runScript("store aaa3\n", dir.str());
        ASSERT_EQ(after.ofType("store").size(), 1u) << after.err;
        EXPECT_EQ(after.ofType("store")[0]["value"], score);
    }
}

// Back from the background the game goes on where it was.
TEST_F(GameAppProgram, TheGameGoesOnAfterTheBackgroundStoredItsBest) {
    ASSERT_EQ(runScript("set aaa3 int 5\n", dataDir).status, 0);
    ProgramSession run(dataDir);
    json state = popOnceOverTheBest(run);
    run.send("background");
    run.send("foreground");
    json back = run.query("dump");
    EXPECT_EQ(back["layer"], "ScenePop");
    EXPECT_EQ(back["state"]["score"], state["score"]);
    EXPECT_EQ(back["state"]["pauseState"], "playing");
    EXPECT_EQ(run.query("store aaa3")["value"], state["score"]);
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
