// A whole block-puzzle game through the headless program, as a player
// would have it on a fresh install: mode 0 from the menu, a bot placing
// pieces until none fits, the lose sequence and the game-over overlay with a
// new best on disk, replay, then home through the pause panel. The store and
// the events are checked at each step.
#include "support/BlockBot.h"
#include "support/DriverEvents.h"
#include "support/HomeThroughPause.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::at;
using testsupport::BlockBot;
using testsupport::eventsOf;

TEST(BlockGameRun, ModeZeroPlayedToGameOverStoresTheBestThenReplaysAndGoesHome) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());

    json dump = run.query("dump");
    if (dump["layer"] == "SceneMenu") {
        run.send("tap 384 970"); // the icon of mode 0
        run.send("frames 1");
        dump = run.query("dump");
    }
    ASSERT_EQ(dump["layer"], "ScenePlay") << run.error();
    ASSERT_EQ(dump["state"]["modeGame"], 0);
    EXPECT_EQ(dump["state"]["isTutorial"], true) << "the first block game";
    json events = run.query("events");
    EXPECT_EQ(eventsOf(events, "store", "key", "istutorial").size(), 1u);
    EXPECT_EQ(eventsOf(events, "store", "key", "SP_tutorial").size(), 1u);

    // Play: each placement scores at least 10 and the score never falls.
    json state = dump["state"];
    int placements = 0;
    while (!state["isGameLose"].get<bool>() && placements < 400) {
        auto move = BlockBot(state).choose();
        ASSERT_TRUE(move) << "the scene says a piece fits, the bot finds none";
        int before = state["score"];
        run.send("down " + at(BlockBot(state).pieceAt(move->slot)));
        run.send("move " + at(BlockBot::fingerFor(move->column, move->row)));
        run.send("up " + at(BlockBot::fingerFor(move->column, move->row)));
        // Long enough for the new pieces to slide in.
        run.send("frames 55");
        state = run.query("dump")["state"];
        ASSERT_GE(state["score"].get<int>(), before + 10) << "placement " << placements;
        EXPECT_EQ(state["isTutorial"], false);
        ++placements;
    }
    ASSERT_TRUE(state["isGameLose"].get<bool>());
    EXPECT_EQ(state["typeLose"], 0);
    const int score = state["score"];
    ASSERT_GT(score, 30) << "beats the default best";
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "store", "key", "aaa0").size(), 0u) << "not before the overlay";
    EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_down.mp3").empty());

    // The lose sequence takes 3.5 s; then the overlay stores and submits.
    run.send("frames 230");
    state = run.query("dump")["state"];
    ASSERT_TRUE(state["layerGameOver"].is_object());
    EXPECT_EQ(state["pauseState"], "gameover");
    EXPECT_EQ(state["scoreMax"], score);
    events = run.query("events");
    auto writes = eventsOf(events, "store", "key", "aaa0");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], score);
    auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({0, score}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_EQ(run.query("store aaa0")["value"], score);

    // Replay: a fresh game of the same mode with the new best.
    run.send("tap 384 490");
    run.send("frames 2");
    dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "ScenePlay");
    EXPECT_EQ(dump["state"]["score"], 0);
    EXPECT_EQ(dump["state"]["scoreMax"], score);
    EXPECT_EQ(dump["state"]["isTutorial"], false);
    EXPECT_EQ(dump["state"]["isGameLose"], false);
    for (const json& column : dump["state"]["arrItems"]) {
        for (const json& cell : column) {
            EXPECT_EQ(cell["visible"], false) << "an empty board";
        }
    }
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", "ScenePlay").size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", "aaa0").empty()) << "nothing more to store";

    // Away and back during a drag: the piece goes home, the release places
    // nothing.
    state = dump["state"];
    run.send("down " + at(BlockBot(state).pieceAt(0)));
    run.send("move " + at(BlockBot::fingerFor(4, 4)));
    run.send("background");
    run.send("frames 10");
    run.send("foreground");
    run.send("frames 1");
    run.send("up " + at(BlockBot::fingerFor(4, 4)));
    state = run.query("dump")["state"];
    EXPECT_EQ(state["idTouch"], -1);
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["arrItemTouch"][0]["position"], json({204.0, 220.0}));

    // Home through the pause panel.
    testsupport::homeThroughPause(run, "698 1210");
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", "SceneMenu").size(), 1u);
    auto menuSubmits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(menuSubmits.size(), 7u);
    EXPECT_EQ(menuSubmits[0]["args"], json({0, score}));
    EXPECT_EQ(run.query("store aaa0")["value"], score);
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
