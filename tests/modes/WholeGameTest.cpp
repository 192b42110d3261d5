// Every mode's whole game through the headless program by the one harness
// (GameBot.h): from the menu, the mode's bot plays until its game is over,
// every dump on the way keeping the promises every mode makes and its own
// (ModePromises.h) and each move what the bot knows it must do; the
// game-over overlay stores and submits the best once, its replay starts a
// fresh game with that best, and home through the pause panel leads back to
// the menu, which submits every best. What only one mode does is checked at
// those same steps by the mode's row of kModeSteps. The run is recorded as a
// replay; with TESSELLON_KEEP_REPLAYS set to a folder, each recording is
// written there as `<name>-whole-game.replay` (how the kept whole-game
// replays are made).
#include "app/ModeTable.h"
#include "support/BlockBot.h"
#include "support/DriverEvents.h"
#include "support/GameBot.h"
#include "support/ModePromises.h"
#include "support/ProgramGame.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

using nlohmann::json;
using testsupport::at;
using testsupport::BlockBot;
using testsupport::eventsOf;

// The balls of a line board of the size `statusItem` (1 small, 2 full).
int ballsOf(const json& state, int statusItem) {
    int n = 0;
    for (const json& column : state["board"]) {
        for (const json& cell : column) {
            n += cell["statusItem"] == statusItem;
        }
    }
    return n;
}

// What only one mode does, at the steps of the whole game; any may be left
// empty.
struct ModeSteps {
    // The bot's inputs in a whole game, at least.
    int inputs = 5;
    // On a fresh install, in a run of its own: the mode just started from
    // the menu.
    std::function<void(testsupport::ProgramSession& run)> freshInstall{};
    // The game's first dump state.
    std::function<void(const json& state)> started{};
    // The state that ended the game, and the events of play until then.
    std::function<void(const json& state, const json& events)> ended{};
    // The events of the game-over overlay, up and slid in.
    std::function<void(const json& events)> overlay{};
    // The first state of the overlay's replay, with the best `best`.
    std::function<void(const json& state, int best)> replayed{};
    // In the replayed game, before home through the pause panel.
    std::function<void(testsupport::ProgramSession& run)> beforeHome{};
};

// The block modes, whose games end by the lose `typeLose`.
ModeSteps blockSteps(int typeLose) {
    ModeSteps steps{
        .freshInstall =
            [](testsupport::ProgramSession& run) {
                json state = run.query("dump")["state"];
                EXPECT_EQ(state["isTutorial"], true) << "the first block game";
                const json events = run.query("events");
                EXPECT_EQ(eventsOf(events, "store", "key", "istutorial").size(), 1u);
                EXPECT_EQ(eventsOf(events, "store", "key", "SP_tutorial").size(), 1u);
                // The tutorial's placement ends it.
                auto bot = testsupport::makeBot(state["modeGame"]);
                for (const std::string& line : bot->next(state)) {
                    run.send(line);
                }
                state = run.query("dump")["state"];
                EXPECT_EQ(bot->moveBroke(state), "");
                EXPECT_EQ(state["isTutorial"], false);
            },
        .ended =
            [typeLose](const json& state, const json& events) {
                EXPECT_EQ(state["typeLose"], typeLose);
                EXPECT_TRUE(
                    eventsOf(events, "store", "key", "aaa" + state["modeGame"].dump()).empty())
                    << "not before the overlay";
                EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_down.mp3").empty());
            },
        .replayed =
            [](const json& state, int) {
                EXPECT_EQ(state["isTutorial"], false);
                EXPECT_EQ(state["isGameLose"], false);
                for (const json& column : state["arrItems"]) {
                    for (const json& cell : column) {
                        EXPECT_EQ(cell["visible"], false) << "an empty board";
                    }
                }
            },
        // Away and back during a drag: the piece goes home, the release places
        // nothing.
        .beforeHome =
            [](testsupport::ProgramSession& run) {
                json state = run.query("dump")["state"];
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
            },
    };
    return steps;
}

// By the mode's name in the tests' files (GameBot::name).
const std::map<std::string, ModeSteps> kModeSteps = {
    // No piece fits; a bomb goes off; no piece fits before the clock runs out.
    {"block-mode0", blockSteps(0)},
    {"block-mode1", blockSteps(2)},
    {"block-mode2", blockSteps(0)},
    {"pop",
     {.inputs = 10,
      .started =
          [](const json& state) {
              EXPECT_EQ(state["status"], "ShowTarget");
              EXPECT_EQ(state["layerToast"]["notice"], "level");
          },
      .ended =
          [](const json& state, const json& events) {
              EXPECT_LE(state["score"].get<int>(), state["scoreTarget"].get<int>())
                  << "the last level was not passed";
              EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_e1.mp3").empty());
          },
      .replayed =
          [](const json& state, int) {
              EXPECT_EQ(state["level"], 1);
              EXPECT_EQ(state["status"], "ShowTarget");
          },
      .beforeHome =
          [](testsupport::ProgramSession& run) {
              run.send("key");
              run.send("frames 5");
              EXPECT_EQ(run.query("dump")["state"]["pauseState"], "playing")
                  << "the back key does nothing in this mode";
          }}},
    {"colour",
     {.started = [](const json& state) { EXPECT_EQ(state["status"], "Begin"); },
      .ended =
          [](const json& state, const json&) {
              for (int x = 1; x <= 6; ++x) {
                  for (int y = 1; y <= 6; ++y) {
                      EXPECT_TRUE(state["arrItems"][x][y]["visible"].get<bool>())
                          << "the field is full";
                  }
              }
          },
      .overlay =
          [](const json& events) {
              EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_back.mp3").empty());
          },
      .replayed =
          [](const json& state, int best) {
              EXPECT_EQ(state["labelScoreMax"], "HI-Score: " + std::to_string(best));
              EXPECT_EQ(state["status"], "Begin");
          }}},
    {"line",
     {.started =
          [](const json& state) {
              EXPECT_EQ(state["status"], "Choose");
              EXPECT_EQ(ballsOf(state, 2), 3);
              EXPECT_EQ(ballsOf(state, 1), 3);
          },
      .ended =
          [](const json& state, const json& events) {
              EXPECT_LE(64 - ballsOf(state, 1) - ballsOf(state, 2), 0)
                  << "the last cells got small balls";
              EXPECT_FALSE(eventsOf(events, "sound", "file", "raw/sound_combo1.mp3").empty());
          },
      .replayed =
          [](const json& state, int best) {
              EXPECT_EQ(state["labelScoreMax"], "HI-Score: " + std::to_string(best));
              EXPECT_EQ(ballsOf(state, 2), 3);
              EXPECT_EQ(ballsOf(state, 1), 3);
          }}},
    {"jewel",
     {.inputs = 20,
      .ended =
          [](const json& state, const json&) {
              bool rowNineTaken = false;
              for (int c = 0; c < 8; ++c) {
                  rowNineTaken = rowNineTaken || state["arrItems"][c][9]["visible"].get<bool>();
              }
              EXPECT_TRUE(rowNineTaken) << "the well filled up";
          },
      .overlay =
          [](const json& events) {
              EXPECT_TRUE(eventsOf(events, "sound", "file", "raw/sound_gameover.mp3").empty())
                  << "a new best sounds as one";
          },
      .replayed =
          [](const json& state, int best) {
              const std::string digits = std::to_string(best);
              EXPECT_EQ(state["labelScoreMax"], std::string(6 - digits.size(), '0') + digits);
          }}},
};

template <typename Step, typename... Args> void take(const Step& step, Args&&... args) {
    if (step) {
        step(std::forward<Args>(args)...);
    }
}

// By the mode's number: a row for each row of the table of modes, on the
// menu or not.
class WholeGame : public testing::TestWithParam<int> {};

TEST_P(WholeGame,
       ABotPlaysToTheEndKeepingThePromisesThenTheBestIsStoredReplayStartsAfreshAndHomeWorks) {
    const int mode = GetParam();
    auto bot = testsupport::makeBot(mode);
    const auto row = kModeSteps.find(bot->name());
    const ModeSteps steps = row == kModeSteps.end() ? ModeSteps{} : row->second;
    if (steps.freshInstall) {
        testsupport::TempDir fresh;
        testsupport::ProgramSession run(fresh.str());
        testsupport::ProgramGame game(run);
        ASSERT_TRUE(testsupport::startMode(game, mode));
        steps.freshInstall(run);
        ASSERT_EQ(run.finish(), 0) << run.error();
    }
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
    testsupport::ProgramGame game(run);
    const std::string scene = bot->scene();
    run.query("events"); // the menu's own submissions

    // The mode from the menu: a fresh game, its number the last chosen.
    ASSERT_TRUE(testsupport::startMode(game, mode));
    const json start = run.query("dump");
    ASSERT_EQ(start["layer"], scene) << run.error();
    EXPECT_EQ(start["state"]["modeGame"], mode);
    EXPECT_EQ(start["state"]["score"], 0);
    EXPECT_EQ(start["state"]["scoreMax"], 30) << "the default best";
    take(steps.started, start["state"]);
    json events = run.query("events");
    if (mode < modetable::kModeCount) {
        const auto chosen = eventsOf(events, "store", "key", "bbb");
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0]["value"], mode);
        EXPECT_EQ(run.query("store bbb")["value"], mode);
    }

    json last;
    testsupport::WholeGame played = testsupport::playGame(game, *bot, [&](const json& state) {
        std::string broken = testsupport::brokenModePromise(scene, state, last);
        // No bot undoes a move: not even pop's score falls.
        if (broken.empty() && !last.is_null() && state["score"] < last["score"]) {
            broken = "the score fell";
        }
        last = state;
        return broken;
    });
    ASSERT_EQ(played.broken, "") << "after " << played.inputs << " inputs\n" << run.error();
    ASSERT_TRUE(played.over) << "the game never ended";
    EXPECT_GT(played.inputs, steps.inputs);
    EXPECT_EQ(played.state["modeGame"], mode);
    const int score = played.state["score"];
    const json ofPlay = run.query("events");
    take(steps.ended, played.state, ofPlay);

    // The overlay stores the best and submits it, once, with the new-best
    // sound.
    testsupport::awaitGameOver(game);
    const json over = run.query("dump")["state"];
    EXPECT_EQ(over["pauseState"], "gameover");
    EXPECT_EQ(over["layerGameOver"]["position"], json({0.0, 0.0})) << "slid in";
    const int best = over["score"];
    ASSERT_GT(best, 30) << "beats the default best";
    EXPECT_EQ(best, score) << "the score the game ended with, its last bonus included";
    EXPECT_EQ(over["scoreMax"], best);
    const std::string key = "aaa" + std::to_string(mode);
    // The overlay's and any the end of play made.
    events = run.query("events");
    events["events"].insert(events["events"].begin(), ofPlay["events"].begin(),
                            ofPlay["events"].end());
    const auto writes = eventsOf(events, "store", "key", key);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0]["value"], best);
    const auto submits = eventsOf(events, "host", "method", "submitScore");
    ASSERT_EQ(submits.size(), 1u);
    EXPECT_EQ(submits[0]["args"], json({mode, best}));
    EXPECT_EQ(eventsOf(events, "sound", "file", "raw/sound_newscore.mp3").size(), 1u);
    EXPECT_EQ(run.query("store " + key)["value"], best);
    take(steps.overlay, events);

    // Its replay: a fresh game of the mode with the new best, nothing more
    // to store.
    run.send("tap 384 490");
    run.send("frames 2");
    const json again = run.query("dump");
    ASSERT_EQ(again["layer"], scene);
    EXPECT_EQ(again["state"]["modeGame"], mode);
    EXPECT_EQ(again["state"]["score"], 0);
    EXPECT_EQ(again["state"]["scoreMax"], best);
    take(steps.replayed, again["state"], best);
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene", "layer", scene).size(), 1u);
    EXPECT_TRUE(eventsOf(events, "store", "key", key).empty()) << "nothing more to store";
    take(steps.beforeHome, run);

    // Home through the pause panel: the menu submits every mode's best.
    testsupport::openPause(game);
    EXPECT_EQ(run.query("dump")["state"]["pauseState"], "paused");
    testsupport::homeFromPause(game);
    EXPECT_EQ(run.query("dump")["layer"], "SceneMenu");
    EXPECT_EQ(run.query("store " + key)["value"], best);
    events = run.query("events");
    EXPECT_EQ(eventsOf(events, "scene").size(), 1u) << "the menu, and no other scene";
    EXPECT_TRUE(eventsOf(events, "store", "key", key).empty()) << "no better score to store";
    const auto menuSubmits = eventsOf(events, "host", "method", "submitScore");
    EXPECT_EQ(menuSubmits.size(), static_cast<size_t>(modetable::kModeCount));
    if (mode < modetable::kModeCount) {
        ASSERT_GT(menuSubmits.size(), static_cast<size_t>(mode));
        EXPECT_EQ(menuSubmits[mode]["args"], json({mode, best}));
    }
    ASSERT_EQ(run.finish(), 0) << run.error();

    if (const char* keep = std::getenv("TESSELLON_KEEP_REPLAYS")) {
        std::filesystem::copy_file(
            recording, std::filesystem::path(keep) / (bot->name() + "-whole-game.replay"),
            std::filesystem::copy_options::overwrite_existing);
    }
}

// A row whose name no mode's bot bears would go unchecked, unseen.
TEST(WholeGameSteps, EveryRowNamesAModeOfTheTable) {
    std::set<std::string> names;
    for (int mode = 0; mode < modetable::kAllModeCount; ++mode) {
        names.insert(testsupport::makeBot(mode)->name());
    }
    for (const auto& [name, steps] : kModeSteps) {
        EXPECT_TRUE(names.contains(name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, WholeGame, testing::Range(0, modetable::kAllModeCount),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = testsupport::makeBot(info.param)->name();
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
