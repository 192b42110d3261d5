// A whole line game through the headless program, as a player would have
// it: mode 5 from the menu, a bot moving balls until the board is nearly
// full, the game-over overlay with a new best on disk, replay, then home
// through the pause panel. The board, the store and the events are checked
// on the way.
#include "support/DriverEvents.h"
#include "support/HomeThroughPause.h"
#include "support/LineBot.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::eventsOf;
using testsupport::LineBot;

int ballsOf(const json& state, int statusItem) {
    int n = 0;
    for (const json& column : state["board"]) {
        for (const json& cell : column) {
            n += cell["statusItem"] == statusItem;
        }
    }
    return n;
}

TEST(LineGameRun, ABotPlaysToGameOverThenTheBestIsStoredReplayStartsAfreshAndHomeWorks) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    ASSERT_EQ(run.query("dump")["layer"], "SceneMenu");
    run.send(testsupport::iconTap(5));
    run.send("frames 1");
    json dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneLine") << run.error();
    json state = dump["state"];
    EXPECT_EQ(state["modeGame"], 5);
    EXPECT_EQ(state["status"], "Choose");
    EXPECT_EQ(ballsOf(state, 2), 3);
    EXPECT_EQ(ballsOf(state, 1), 3);
    json events = run.query("events");
    auto stored = eventsOf(events, "store", "key", "bbb");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["value"], 5);
    EXPECT_EQ(run.query("store bbb")["value"], 5);

    // Play: every move is a select and a target the bot knows is reachable;
    // the scene is back to waiting within a few seconds.
    int moves = 0;
    int lastScore = 0;
    int runs = 0;
    while (state["layerGameOver"].is_null() && moves < 300) {
        ASSERT_EQ(state["status"], "Choose") << "move " << moves;
        auto move = LineBot(state).choose();
        ASSERT_TRUE(move) << "a full ball with a free cell in reach";
        run.send("tap " + LineBot::touchAt(move->from));
        run.send("tap " + LineBot::touchAt(move->to));
        for (int wait = 0; wait < 40; ++wait) {
            run.send("frames 6");
            state = run.query("dump")["state"];
            if (state["status"] == "Choose") {
                break;
            }
        }
        ASSERT_GE(state["score"].get<int>(), lastScore);
        runs += state["score"].get<int>() > lastScore;
        lastScore = state["score"];
        ++moves;
    }
    ASSERT_FALSE(state["layerGameOver"].is_null()) << "the board fills up";
    EXPECT_EQ(state["pauseState"], "gameover");
    EXPECT_LE(64 - ballsOf(state, 1) - ballsOf(state, 2), 0) << "the last cells got small balls";
    const int score = state["score"];
    ASSERT_GT(runs, 0) << "the bot made at least one run";
    ASSERT_GT(score, 30) << "beats the default best";
    events = run.query("events");
    EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_combo1.mp3").empty());
    auto writes = eventsOf(events, "store", "key", "aaa5");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], score);
    auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({5, score}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_EQ(run.query("store aaa5")["value"], score);

    // Replay from the overlay once it has slid in.
    run.send("frames 30");
    run.send("tap 384 490");
    run.send("frames 2");
    dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneLine");
    state = dump["state"];
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["scoreMax"], score);
    EXPECT_EQ(state["labelScoreMax"], "HI-Score: " + std::to_string(score));
    EXPECT_EQ(ballsOf(state, 2), 3);
    EXPECT_EQ(ballsOf(state, 1), 3);
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", "SceneLine").size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", "aaa5").empty()) << "nothing more to store";

    // Home through the pause panel.
    testsupport::homeThroughPause(run, "690 1210");
    EXPECT_EQ(run.query("store aaa5")["value"], score);
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
