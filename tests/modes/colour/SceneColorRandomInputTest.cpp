// A long run of random input on the colour scene through the headless
// program: swipes of every length and direction, several fingers, taps
// anywhere (the pause button and the panels' buttons too), the back key,
// leaving and returning. After each input the dump must keep the rules'
// promises: the cells show the scene's board, the score never falls within
// a game and the shown score never passes it, and a game over is final.
// The sanitizer build runs it too, which is where a freed node would show.
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/RandomGestures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

TEST(SceneColorRandomInput, TheCellsShowTheBoardAndTheScoreOnlyRisesUnderRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    testsupport::RandomGestures input(4242);

    int lastScore = 0;
    bool over = false;
    int games = 0;
    std::string lastInput;
    std::string lastState;
    for (int step = 0; step < 500; ++step) {
        json dump = run.query("dump");
        ASSERT_FALSE(dump.is_null()) << "step " << step << ": the program stopped\n" << run.error();
        const json events = run.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                lastScore = 0;
                over = false;
                games += e["layer"] == "SceneColor";
            }
        }
        if (dump["layer"] != "SceneColor") {
            run.send(testsupport::iconTap(4));
            run.send("frames 1");
            continue;
        }
        const json& state = dump["state"];
        const std::string where = "step " + std::to_string(step) + " after:\n" + lastInput +
                                  "events: " + events.dump() + "\nstate before: " + lastState;
        ASSERT_EQ(state["mismatch"], "") << where;
        ASSERT_GE(state["score"].get<int>(), lastScore) << where;
        ASSERT_LE(state["scoreShow"].get<int>(), state["score"].get<int>()) << where;
        ASSERT_EQ(state["score"].get<int>() % 12, 0) << where;
        if (over) {
            ASSERT_EQ(state["status"], "Gameover") << where;
        }
        over = state["status"] == "Gameover";
        if (over) {
            ASSERT_EQ(state["pauseState"], "gameover") << where;
        }
        lastScore = state["score"];
        lastState = state.dump();
        lastInput.clear();
        for (const std::string& line : input.colour()) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_GE(games, 2) << "home or replay came up";
}

} // namespace
