// Every mode's whole game through the headless program by the one harness
// (GameBot.h): from the menu, the mode's bot plays until its game is over,
// every dump on the way keeping the promises every mode makes; the
// game-over overlay stores and submits the best once, its replay starts a
// fresh game with that best, and home through the pause panel leads back to
// the menu. The run is
// recorded as a replay; with TESSELLON_KEEP_REPLAYS set to a folder, each
// recording is written there as `<name>-whole-game.replay` (how the kept
// whole-game replays are made).
#include "app/ModeTable.h"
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

// By the mode's number: a row for each row of the table of modes, on the
// menu or not.
class WholeGame : public testing::TestWithParam<int> {};

TEST_P(WholeGame,
       ABotPlaysToTheEndKeepingThePromisesThenTheBestIsStoredReplayStartsAfreshAndHomeWorks) {
    const int mode = GetParam();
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
    auto bot = testsupport::makeBot(mode);
    const std::string scene = bot->scene();
    run.query("events"); // the menu's own submissions
    int lastScore = 0;
    testsupport::WholeGame played =
        testsupport::playWholeGame(game, *bot, mode, [&](const json& state) {
            std::string broken = testsupport::brokenModePromise(scene, state, lastScore);
            lastScore = state["score"];
            return broken;
        });
    ASSERT_EQ(played.broken, "") << run.error();
    ASSERT_TRUE(played.over) << "the game never ended";
    EXPECT_GT(played.inputs, 5);
    EXPECT_EQ(played.state["modeGame"], mode);

    // The overlay stores the best and submits it, once, with the new-best
    // sound.
    testsupport::awaitGameOver(game);
    const json over = run.query("dump")["state"];
    EXPECT_EQ(over["pauseState"], "gameover");
    const int best = over["score"];
    ASSERT_GT(best, 30) << "beats the default best";
    EXPECT_EQ(over["scoreMax"], best);
    const std::string key = "aaa" + std::to_string(mode);
    json events = run.query("events");
    const auto writes = eventsOf(events, "store", "key", key);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], best);
    const auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({mode, best}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_EQ(run.query("store " + key)["value"], best);

    // Its replay: a fresh game of the mode with the new best, nothing more
    // to store.
    run.send("tap 384 490");
    run.send("frames 2");
    const json again = run.query("dump");
    ASSERT_EQ(again["layer"], scene);
    EXPECT_EQ(again["state"]["modeGame"], mode);
    EXPECT_EQ(again["state"]["score"], 0);
    EXPECT_EQ(again["state"]["scoreMax"], best);
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", scene).size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", key).empty()) << "nothing more to store";

    // Home through the pause panel: the menu submits every mode's best.
    testsupport::goHome(game, false);
    EXPECT_EQ(run.query("dump")["layer"], "SceneMenu");
    EXPECT_EQ(run.query("store " + key)["value"], best);
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "host", "method", "submitScore").size(),
              static_cast<size_t>(modetable::kModeCount));
    ASSERT_EQ(run.finish(), 0) << run.error();

    if (const char* keep = std::getenv("TESSELLON_KEEP_REPLAYS")) {
        std::filesystem::copy_file(
            recording, std::filesystem::path(keep) / (bot->name() + "-whole-game.replay"),
            std::filesystem::copy_options::overwrite_existing);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame, testing::Range(0, modetable::kAllModeCount),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = testsupport::makeBot(info.param)->name();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
