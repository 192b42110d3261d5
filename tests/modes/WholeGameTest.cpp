// Every mode's whole game through the headless program by the one harness
// (GameBot.h): from the menu, the mode's bot plays until its game is over,
// every dump on the way keeping the promises every mode makes; the best is
// stored and submitted, and home leads back to the menu. The run is
// recorded as a replay; with TESSELLON_KEEP_REPLAYS set to a folder, each
// recording is written there as `<name>-whole-game.replay` (how the kept
// whole-game replays are made).
#include "support/DriverEvents.h"
#include "support/GameBot.h"
#include "support/ModePromises.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;
using testsupport::eventsOf;

class ProgramGame : public testsupport::GameSession {
public:
    explicit ProgramGame(testsupport::ProgramSession& run) : run_(run) {}
    void send(const std::string& line) override { run_.send(line); }
    json dump() override { return run_.query("dump"); }

private:
    testsupport::ProgramSession& run_;
};

struct ModeCase {
    int mode;
    const char* name;
    const char* scene;
};

const ModeCase kModes[] = {
    {0, "block-mode0", "ScenePlay"}, {1, "block-mode1", "ScenePlay"},
    {2, "block-mode2", "ScenePlay"}, {3, "pop", "ScenePop"},
    {4, "colour", "SceneColor"},     {5, "line", "SceneLine"},
    {6, "jewel", "SceneJewelry"},
};

class WholeGame : public testing::TestWithParam<ModeCase> {};

TEST_P(WholeGame, ABotPlaysToTheEndKeepingThePromisesThenTheBestIsStoredAndHomeWorks) {
    const ModeCase& c = GetParam();
    testsupport::TempDir dir;
    {
        // Games as every one after the first: without the block tutorial.
        testsupport::ProgramSession setup(dir.str());
        setup.send("set istutorial bool false");
        ASSERT_EQ(setup.finish(), 0) << setup.error();
    }
    const std::string recording = (dir / "game.replay").string();
    testsupport::ProgramSession run(dir.str(), {"--record", recording});
    ASSERT_TRUE(run.isRunning());
    ProgramGame game(run);
    auto bot = testsupport::makeBot(c.mode);
    int lastScore = 0;
    testsupport::WholeGame played =
        testsupport::playWholeGame(game, *bot, c.mode, [&](const json& state) {
            std::string broken = testsupport::brokenModePromise(c.scene, state, lastScore);
            lastScore = state["score"];
            return broken;
        });
    ASSERT_EQ(played.broken, "") << run.error();
    ASSERT_TRUE(played.over) << "the game never ended";
    EXPECT_GT(played.inputs, 5);
    EXPECT_EQ(played.state["modeGame"], c.mode);

    testsupport::goHome(game, true);
    EXPECT_EQ(run.query("dump")["layer"], "SceneMenu");
    const int best = played.state["score"];
    ASSERT_GT(best, 30) << "beats the default best";
    const std::string key = "aaa" + std::to_string(c.mode);
    EXPECT_EQ(run.query("store " + key)["value"], best);
    const json events = run.query("events");
    EXPECT_FALSE(eventsOf(events, "host", "method", "submitScore").empty());
    ASSERT_EQ(run.finish(), 0) << run.error();

    if (const char* keep = std::getenv("TESSELLON_KEEP_REPLAYS")) {
        std::filesystem::copy_file(
            recording, std::filesystem::path(keep) / (std::string(c.name) + "-whole-game.replay"),
            std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
