// A long run of random input on the pop scene through the headless program:
// taps on the board and anywhere, the undo and pause buttons, the panel's
// continue, the back key, leaving and returning, with frames between. A
// run that leaves the scene (home, replay) comes back from the menu. After
// each input the dump must keep the rules' promises: every cell visible
// exactly where the board holds a colour and showing it, the score never
// falling but by an undo (and then to the copy's score), the shown score
// never above the score, the best never below it. The sanitizer build runs
// it too.
#include "modes/pop/PopDumpPromises.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class PopInput {
public:
    explicit PopInput(unsigned seed) : random_(seed) {}

    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::string point(int left, int bottom, int right, int top) {
        return std::to_string(between(left, right)) + " " + std::to_string(between(bottom, top));
    }

    // The driver lines of one input, and whether it presses undo.
    std::vector<std::string> next(bool& undo) {
        const int roll = between(0, 99);
        const std::string wait = "frames " + std::to_string(between(1, 40));
        undo = false;
        if (roll < 50) {
            return {"tap " + point(14, 163, 754, 903), wait};
        }
        if (roll < 60) {
            return {"tap " + point(0, 0, 767, 1279), wait};
        }
        if (roll < 72) {
            undo = true;
            return {"tap 690 1100", wait};
        }
        if (roll < 76) {
            return {"tap 690 1230", wait};
        }
        if (roll < 82) {
            return {"tap 518 1020", wait};
        }
        if (roll < 85) {
            return {"key", wait};
        }
        if (roll < 88) {
            return {"down " + point(14, 163, 754, 903),
                    "background",
                    "frames 5",
                    "foreground",
                    "frames 2",
                    "up " + point(14, 163, 754, 903)};
        }
        return {"frames " + std::to_string(between(30, 400))};
    }

private:
    std::mt19937 random_;
};

// The promises of one dump of ScenePop, given the previous one of the same
// game; "" when it keeps them all.
std::string brokenPromise(const json& state, const json& last, bool undo) {
    if (std::string cells = testsupport::cellsDisagree(state); !cells.empty()) {
        return cells;
    }
    const int score = state["score"];
    if (!last.is_null() && score < last["score"].get<int>()) {
        if (!undo || last["gameBefore"].is_null() ||
            score != last["gameBefore"]["scoreBefore"].get<int>()) {
            return "the score fell";
        }
    }
    if (state["scoreShow"].get<int>() > score || state["scoreShow"].get<int>() < 0) {
        return "the shown score passed the score or went below 0";
    }
    // The counter raises the best before the frame's pops: it may lag the
    // score by a frame, never more.
    if (!last.is_null() && state["scoreMax"].get<int>() < last["score"].get<int>()) {
        return "the best fell behind the score";
    }
    if ((state["status"] == "Gameover") != state["layerGameOver"].is_object()) {
        return "the game-over overlay and the state disagree";
    }
    return {};
}

TEST(ScenePopRandomInput, ThePopSceneKeepsItsPromisesUnderThousandsOfFramesOfRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    PopInput input(20261224);

    json last;
    bool undo = false;
    std::string lastInput;
    std::set<std::string> statuses;
    int games = 0;
    for (int step = 0; step < 700; ++step) {
        json dump = run.query("dump");
        ASSERT_FALSE(dump.is_null()) << "step " << step << ": the program stopped\n" << run.error();
        const json events = run.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                last = nullptr;
            }
        }
        if (dump["layer"] != "ScenePop") {
            // Back to the pop scene from the menu.
            run.send(testsupport::iconTap(3));
            run.send("frames 1");
            ++games;
            continue;
        }
        const json& state = dump["state"];
        statuses.insert(state["status"].get<std::string>());
        ASSERT_EQ(brokenPromise(state, last, undo), "")
            << "step " << step << ", frame " << dump["frame"] << " after:\n"
            << lastInput << "status " << state["status"] << ", score " << state["score"];
        last = state;
        lastInput.clear();
        for (const std::string& line : input.next(undo)) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_GE(games, 1);
    for (const char* status : {"ShowTarget", "Begin", "SelectItems", "Destroy", "MoveDown"}) {
        EXPECT_TRUE(statuses.contains(status)) << status;
    }
}

} // namespace
