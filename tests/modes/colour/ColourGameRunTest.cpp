// A whole colour game through the headless program, as a player would have
// it on a fresh install: mode 4 from the menu, a bot swiping until the field
// is full, the game-over overlay with a new best on disk, replay, then home
// through the pause panel. The store and the events are checked at each
// step, and the cells are checked against the scene's board after every
// turn.
#include "support/ColourBot.h"
#include "support/DriverEvents.h"
#include "support/HomeThroughPause.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::ColourBot;
using testsupport::eventsOf;

// Runs frames until the scene waits for a swipe or the game is over.
json settle(testsupport::ProgramSession& run) {
    json state;
    for (int polls = 0; polls < 100; ++polls) {
        state = run.query("dump")["state"];
        if (state["status"] == "UpdateTouch" || state["status"] == "Gameover") {
            break;
        }
        run.send("frames 5");
    }
    return state;
}

TEST(ColourGameRun, ABotFillsTheFieldThenTheBestIsStoredAndReplayAndHomeWork) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());

    run.send(testsupport::iconTap(4));
    run.send("frames 1");
    json dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneColor") << run.error();
    EXPECT_EQ(dump["state"]["modeGame"], 4);
    EXPECT_EQ(dump["state"]["status"], "Begin");
    EXPECT_EQ(eventsOf(run.query("events"), "store", "key", "bbb")[0]["value"], 4);

    json state = settle(run);
    ASSERT_EQ(state["status"], "UpdateTouch");
    int turns = 0;
    int matches = 0;
    while (state["status"] == "UpdateTouch" && turns < 400) {
        const int before = state["score"];
        const ColourBot bot(state);
        const int direction = bot.choose(before < 100);
        ASSERT_GE(direction, 0) << "a field with a gap always has a swipe";
        for (const std::string& line : ColourBot::swipeLines(direction)) {
            run.send(line);
        }
        run.send("frames 40");
        state = settle(run);
        ASSERT_EQ(state["mismatch"], "") << "turn " << turns;
        const int gained = state["score"].get<int>() - before;
        ASSERT_GE(gained, 0);
        EXPECT_EQ(gained, 12 * bot.centresAfter(direction)) << "turn " << turns;
        matches += gained > 0;
        ++turns;
    }
    ASSERT_EQ(state["status"], "Gameover");
    const int score = state["score"];
    ASSERT_GT(score, 30) << "beats the default best";
    EXPECT_GT(matches, 0);
    for (int x = 1; x <= 6; ++x) {
        for (int y = 1; y <= 6; ++y) {
            EXPECT_TRUE(state["arrItems"][x][y]["visible"].get<bool>()) << "the field is full";
        }
    }

    run.send("frames 20");
    state = run.query("dump")["state"];
    EXPECT_EQ(state["pauseState"], "gameover");
    EXPECT_EQ(state["layerGameOver"]["position"], json({0.0, 0.0}));
    json events = run.query("events");
    auto writes = eventsOf(events, "store", "key", "aaa4");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], score);
    auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({4, score}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_back.mp3").empty());
    EXPECT_EQ(run.query("store aaa4")["value"], score);

    // Replay: a fresh game with the new best.
    run.send("tap 384 490");
    run.send("frames 2");
    dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneColor");
    EXPECT_EQ(dump["state"]["score"], 0);
    EXPECT_EQ(dump["state"]["scoreMax"], score);
    EXPECT_EQ(dump["state"]["labelScoreMax"], "HI-Score: " + std::to_string(score));
    EXPECT_EQ(dump["state"]["status"], "Begin");
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", "SceneColor").size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", "aaa4").empty()) << "nothing more to store";

    // Home through the pause panel.
    testsupport::homeThroughPause(run, "690 1230");
    EXPECT_EQ(run.query("store aaa4")["value"], score);
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
