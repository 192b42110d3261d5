// A long run of random input on the colour scene through the headless
// program: swipes of every length and direction, several fingers, taps
// anywhere (the pause button and the panels' buttons too), the back key,
// leaving and returning. After each input the dump must keep the rules'
// promises: the cells show the scene's board, the score never falls within
// a game and the shown score never passes it, and a game over is final.
// The sanitizer build runs it too, which is where a freed node would show.
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RandomSwipes {
public:
    explicit RandomSwipes(unsigned seed) : random_(seed) {}

    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    std::string point(int left, int bottom, int right, int top) {
        return std::to_string(between(left, right)) + " " + std::to_string(between(bottom, top));
    }
    std::string frames(int low, int high) { return "frames " + std::to_string(between(low, high)); }

    std::vector<std::string> next() {
        const int roll = between(0, 99);
        if (roll < 55) {
            const std::string id = " " + std::to_string(between(0, 2));
            const int x = between(100, 668);
            const int y = between(250, 950);
            const std::string to = std::to_string(x + between(-200, 200)) + " " +
                                   std::to_string(y + between(-200, 200));
            return {"down " + std::to_string(x) + " " + std::to_string(y) + id,
                    frames(0, 3),
                    "move " + point(0, 0, 767, 1279) + id,
                    "move " + to + id,
                    "up " + to + id,
                    frames(1, 60)};
        }
        if (roll < 75) {
            return {"tap " + point(0, 0, 767, 1279), frames(1, 30)};
        }
        if (roll < 80) {
            return {"tap 690 1230", frames(1, 40)};
        }
        if (roll < 85) {
            return {"key", frames(1, 10)};
        }
        if (roll < 88) {
            return {"down " + point(100, 250, 668, 950), "background", "frames 3", "foreground",
                    "move " + point(0, 0, 767, 1279),    frames(1, 5)};
        }
        return {frames(30, 200)};
    }

private:
    std::mt19937 random_;
};

TEST(SceneColorRandomInput, TheCellsShowTheBoardAndTheScoreOnlyRisesUnderRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    RandomSwipes input(4242);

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
        for (const std::string& line : input.next()) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_GE(games, 2) << "home or replay came up";
}

} // namespace
