// A long run of random input on the pop scene through the headless program:
// taps on the board and anywhere, the undo and pause buttons, the panel's
// continue, the back key, leaving and returning, with frames between. A
// run that leaves the scene (home, replay) comes back from the menu. After
// each input the dump must keep the rules' promises: every cell visible
// exactly where the board holds a colour and showing it, the score never
// falling but by an undo (and then to the copy's score), the shown score
// never above the score, the best never below it. The sanitizer build runs
// it too.
#include "support/MenuIcons.h"
#include "support/PopDumpPromises.h"
#include "support/ProgramSession.h"
#include "support/RandomGestures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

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
    testsupport::RandomGestures input(20261224);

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
        for (const std::string& line : input.pop(undo)) {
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
