// A whole jewel game through the headless program, as a player would have
// it on a fresh install: the jewel icon on the menu, a bot steering every
// piece until the well is full, the game-over overlay with the new best on
// disk and at the leaderboard, replay, then home through the pause panel.
#include "support/DriverEvents.h"
#include "support/HomeThroughPause.h"
#include "support/JewelBot.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::eventsOf;
using testsupport::JewelBot;

TEST(JewelGameRun, ABotPlaysToAFullWellThenTheBestIsStoredReplayAndHome) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());

    ASSERT_EQ(run.query("dump")["layer"], "SceneMenu") << run.error();
    run.send(testsupport::iconTap(6));
    run.send("frames 1");
    json dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneJewelry") << run.error();
    EXPECT_EQ(dump["state"]["modeGame"], 6);
    EXPECT_EQ(dump["state"]["scoreMax"], 30);
    json events = run.query("events");
    EXPECT_EQ(eventsOf(events, "store", "key", "bbb").at(0)["value"], 6);

    int pieces = 0;
    int score = 0;
    json state = dump["state"];
    while (state["status"] != "GameOver" && pieces < 300) {
        if (JewelBot::canSteer(state)) {
            JewelBot bot(state);
            for (const std::string& line : bot.commands(bot.choose())) {
                run.send(line);
            }
            ++pieces;
            // Until the next piece is in, or the game is over.
            for (int wait = 0; wait < 100; ++wait) {
                run.send("frames 10");
                state = run.query("dump")["state"];
                if (state["status"] == "GameOver" ||
                    (state["status"] == "Touch" && state["jewelMove"]["pointMove"][1] == 11)) {
                    break;
                }
            }
        } else {
            run.send("frames 10");
            state = run.query("dump")["state"];
        }
        ASSERT_EQ(state["wellMismatch"], "") << "after piece " << pieces;
        ASSERT_GE(state["score"].get<int>(), score);
        score = state["score"];
    }
    ASSERT_EQ(state["status"], "GameOver") << "the well never filled in " << pieces << " pieces";
    EXPECT_GT(pieces, 20);
    EXPECT_GT(score, 30) << "the bot makes matches";
    EXPECT_EQ(state["pauseState"], "gameover");
    bool rowNineTaken = false;
    for (int c = 0; c < 8; ++c) {
        rowNineTaken = rowNineTaken || state["arrItems"][c][9]["visible"].get<bool>();
    }
    EXPECT_TRUE(rowNineTaken);

    events = run.query("events");
    ASSERT_EQ(eventsOf(events, "host", "method", "submitScore").size(), 1u);
    EXPECT_EQ(eventsOf(events, "host", "method", "submitScore")[0]["args"],
              json::array({6, score}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_gameover.mp3").size(), 0u);
    EXPECT_EQ(run.query("store aaa6")["value"], score);

    // Replay on the game-over panel, once it has slid in.
    run.send("frames 20");
    run.send("tap 384 490");
    run.send("frames 1");
    dump = run.query("dump");
    ASSERT_EQ(dump["layer"], "SceneJewelry");
    EXPECT_EQ(dump["state"]["score"], 0);
    EXPECT_EQ(dump["state"]["scoreMax"], score);
    EXPECT_EQ(dump["state"]["labelScoreMax"],
              json(std::string(6 - std::to_string(score).size(), '0') + std::to_string(score)));

    // Home through the pause panel.
    testsupport::homeThroughPause(run, "698 1210");
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene").size(), 2u);
    EXPECT_EQ(eventsOf(events, "store", "key", "aaa6").size(), 0u) << "no better score to store";
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
