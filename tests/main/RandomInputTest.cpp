// A long run of random input through the headless program: taps anywhere,
// drags from the tray, the back key, leaving and returning, on every scene
// the game reaches (the menu, the three block modes, their pause panel and
// game-over overlay). After each input the dump must still keep the rules'
// promises: a board cell is occupied exactly while it is visible (until a
// game is lost, when an exploded bomb stays hidden with its colour), the
// score never falls within a game, the shown score never passes it. The
// sanitizer build runs it too, which is where a freed node would show.
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RandomInput {
public:
    explicit RandomInput(unsigned seed) : random_(seed) {}

    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::string point(int left, int bottom, int right, int top) {
        return std::to_string(between(left, right)) + " " + std::to_string(between(bottom, top));
    }

    // The driver lines of one input for the scene whose dump is `layer`.
    std::vector<std::string> next(const std::string& layer) {
        const int roll = between(0, 99);
        if (layer == "SceneMenu") {
            // The back key and the exit button end the run; everything else
            // on the menu is fair, the icons of modes without a scene too.
            return {"tap " + point(100, 230, 668, 1280),
                    "frames " + std::to_string(between(1, 40))};
        }
        if (roll < 35) {
            return {"tap " + point(0, 0, 767, 1279), "frames " + std::to_string(between(1, 20))};
        }
        if (roll < 80) {
            const int slot = between(0, 2);
            const std::string from = std::to_string(204 + 180 * slot) + " 220";
            const std::string to = point(40, 120, 728, 760);
            return {
                "down " + from, "frames 2", "move " + point(40, 120, 728, 760),        "frames 1",
                "move " + to,   "up " + to, "frames " + std::to_string(between(1, 40))};
        }
        if (roll < 88) {
            return {"key", "frames " + std::to_string(between(1, 30))};
        }
        if (roll < 92) {
            return {"down " + point(40, 120, 728, 760), "background", "frames 5", "foreground",
                    "frames 2"};
        }
        return {"frames " + std::to_string(between(30, 300))};
    }

private:
    std::mt19937 random_;
};

// The promises a dump of ScenePlay must keep; "" when it keeps them all.
std::string brokenPromise(const json& state, int lastScore) {
    const bool lost = state["isGameLose"].get<bool>();
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            const json& cell = state["arrItems"][c][r];
            const bool occupied = cell["indexColor"].get<int>() != -1;
            if (!lost && occupied != cell["visible"].get<bool>()) {
                return "cell " + std::to_string(c) + "," + std::to_string(r) +
                       " occupied and visible disagree";
            }
        }
    }
    if (state["score"].get<int>() < lastScore) {
        return "the score fell";
    }
    if (state["scoreShow"].get<int>() > state["score"].get<int>()) {
        return "the shown score passed the score";
    }
    return {};
}

TEST(RandomInput, EverySceneKeepsItsPromisesUnderThousandsOfFramesOfRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    RandomInput input(20261223);

    int lastScore = 0;
    std::string lastInput;
    std::set<std::string> seen;
    for (int step = 0; step < 600; ++step) {
        json dump = run.query("dump");
        ASSERT_FALSE(dump.is_null()) << "step " << step << ": the program stopped\n" << run.error();
        const std::string layer = dump["layer"];
        seen.insert(layer + ":" + std::to_string(dump["state"].value("modeGame", -1)));
        // A scene change starts a new game and a new score.
        const json events = run.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                lastScore = 0;
            }
        }
        if (layer == "ScenePlay") {
            const std::string broken = brokenPromise(dump["state"], lastScore);
            ASSERT_EQ(broken, "") << "step " << step << ", frame " << dump["frame"] << " after:\n"
                                  << lastInput;
            lastScore = dump["state"]["score"];
        }
        lastInput.clear();
        for (const std::string& line : input.next(layer)) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_EQ(seen.size(), 4u) << "the menu and the three block modes";
}

} // namespace
