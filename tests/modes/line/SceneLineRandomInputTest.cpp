// A long run of random input through the headless program on the line
// scene: taps on board cells and anywhere else, the back key, leaving and
// returning, the pause panel and the game-over overlay (replay and home
// included; the menu's line icon brings the game back). After each input
// the dump must keep the rules' promises: every cell shows the board (seen
// exactly while its place holds a ball, in its colour and size, only the
// selected ball pulsing), the score never falls within a game and the shown
// score never passes it. The sanitizer build runs it too.
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/RandomGestures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::string brokenPromise(const json& state, int lastScore) {
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            const json& cell = state["arrItems"][c][r];
            const json& place = state["board"][c][r];
            const int held = place["statusItem"];
            const bool selected =
                state["status"] == "Chosen" && state["pointChoose"] == json({float(c), float(r)});
            const int shown = selected && held == 2 ? 3 : held;
            const std::string at = "cell " + std::to_string(c) + "," + std::to_string(r);
            if (cell["statusItem"] != shown) {
                return at + " shows another size";
            }
            if (cell["visible"] != (held != 0)) {
                return at + " occupied and visible disagree";
            }
            if (held != 0 && cell["indexColor"] != place["indexColor"]) {
                return at + " shows another colour";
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

TEST(SceneLineRandomInput, TheBoardAndTheScoreKeepTheirPromisesUnderRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    testsupport::RandomGestures input(20261224);

    int lastScore = 0;
    int gamesOver = 0;
    std::string lastInput;
    for (int step = 0; step < 800; ++step) {
        json dump = run.query("dump");
        ASSERT_FALSE(dump.is_null()) << "step " << step << ": the program stopped\n" << run.error();
        const json events = run.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                lastScore = 0;
            }
        }
        std::vector<std::string> lines;
        if (dump["layer"] != "SceneLine") {
            lines = {testsupport::iconTap(5), "frames 1"};
        } else {
            const json& state = dump["state"];
            const std::string broken = brokenPromise(state, lastScore);
            ASSERT_EQ(broken, "") << "step " << step << ", frame " << dump["frame"] << " after:\n"
                                  << lastInput;
            lastScore = state["score"];
            gamesOver += state["pauseState"] == "gameover";
            lines = input.line(state);
        }
        lastInput.clear();
        for (const std::string& line : lines) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_GT(gamesOver, 0) << "some game reached its end";
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
