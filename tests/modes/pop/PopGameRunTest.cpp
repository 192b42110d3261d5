// A whole pop game through the headless program, as a player would have it:
// mode 3 from the menu, a bot popping the first group it finds until a level ends
// at or below its target, the game-over overlay with the new best on disk,
// replay, then home through the pause panel. The store, the events and the
// board's promises are checked on the way.
#include "support/DriverEvents.h"
#include "support/HomeThroughPause.h"
#include "support/MenuIcons.h"
#include "support/PopBot.h"
#include "support/PopDumpPromises.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::at;
using testsupport::cellsDisagree;
using testsupport::eventsOf;
using testsupport::PopBot;

TEST(PopGameRun, ABotPlaysModeThreeToGameOverThenTheBestIsStoredAndReplayAndHomeWork) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());

    ASSERT_EQ(run.query("dump")["layer"], "SceneMenu");
    run.send(testsupport::iconTap(3));
    run.send("frames 1");
    json dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "ScenePop") << run.error();
    EXPECT_EQ(dump["state"]["modeGame"], 3);
    EXPECT_EQ(dump["state"]["status"], "ShowTarget");
    EXPECT_EQ(dump["state"]["layerToast"]["notice"], "level");
    json events = run.query("events");
    ASSERT_EQ(eventsOf(events, "store", "key", "bbb").size(), 1u);
    EXPECT_EQ(eventsOf(events, "store", "key", "bbb")[0]["value"], 3);

    json state = dump["state"];
    int taps = 0;
    int levels = 1;
    int lastScore = 0;
    for (int guard = 0; guard < 20000 && state["status"] != "Gameover"; ++guard) {
        if (state["status"] == "SelectItems" && !state["isWait"].get<bool>()) {
            auto cell = PopBot(state).choose(PopBot::Strategy::First);
            ASSERT_TRUE(cell) << "the scene waits for a tap with no group on the board";
            run.send("tap " + at(PopBot::tapAt(*cell)));
            ++taps;
        }
        run.send("frames 15");
        state = run.query("dump")["state"];
        ASSERT_EQ(cellsDisagree(state), "") << "tap " << taps;
        ASSERT_GE(state["score"].get<int>(), lastScore);
        ASSERT_LE(state["scoreShow"].get<int>(), state["score"].get<int>());
        lastScore = state["score"];
        levels = state["level"];
    }
    ASSERT_EQ(state["status"], "Gameover");
    EXPECT_GT(taps, 10);
    const int score = state["score"];
    ASSERT_GT(score, 30) << "beats the default best";
    EXPECT_LE(score, state["scoreTarget"].get<int>()) << "the last level was not passed";
    EXPECT_TRUE(state["layerGameOver"].is_object());
    EXPECT_EQ(state["pauseState"], "gameover");
    events = run.query("events");
    auto writes = eventsOf(events, "store", "key", "aaa3");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], score) << "the last bonus included";
    auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({3, score}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_e1.mp3").empty());
    EXPECT_EQ(run.query("store aaa3")["value"], score);
    std::cout << "[ bot      ] " << taps << " taps, level " << levels << ", score " << score
              << "\n";

    // Replay: level 1 anew with the new best.
    run.send("frames 30");
    run.send("tap 384 490");
    run.send("frames 2");
    dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "ScenePop");
    EXPECT_EQ(dump["state"]["score"], 0);
    EXPECT_EQ(dump["state"]["scoreMax"], score);
    EXPECT_EQ(dump["state"]["level"], 1);
    EXPECT_EQ(dump["state"]["status"], "ShowTarget");
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", "ScenePop").size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", "aaa3").empty()) << "nothing more to store";

    // The back key does nothing in this mode; home through the pause panel.
    run.send("key");
    run.send("frames 5");
    EXPECT_EQ(run.query("dump")["state"]["pauseState"], "playing");
    testsupport::homeThroughPause(run, "690 1230");
    EXPECT_EQ(run.query("store aaa3")["value"], score);
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
