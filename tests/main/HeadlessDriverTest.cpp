/*
 * Runs the built program on short scripts and checks its exit status, its error text and the JSON
 * records it prints. A script's lines are carried out in order, and each `dump` shows the scene
 * and the frame count as they stand at that point. Tests that need to know what was stored start a
 * second run on the fixture's data directory, so the answer comes from what the first run left
 * behind. Command-line errors are tried without any script.
 */
#include "app/ModeTable.h"
#include "support/ProgramFixture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using testsupport::runProgram;
using testsupport::runScript;

using HeadlessDriver = testsupport::ProgramFixture;

// Searches depth first, a node before its children, and gives the first match or null. The pointer
// leads into the tree passed in, so that dump must outlive it. Each node visited must have a
// `children` entry, because operator[] on a const json cannot add a missing one.
const nlohmann::json* findNode(const nlohmann::json& node, const std::string& key,
                               const std::string& value) {
    // A node without the key reads as "", so it cannot match a value that is not empty.
    if (node.value(key, "") == value) {
        return &node;
    }
    for (const auto& child : node["children"]) {
        if (const nlohmann::json* found = findNode(child, key, value)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(HeadlessDriver, DrivesFramesAndTouchesAndDumpsTheScene) {
    auto r = runScript("# the first scene is in place before any frame\n"
                       "dump\n"
                       "set istutorial bool false\n"
                       "tap 384 970    # the icon of block mode 0\n"
                       "frames 60\n"
                       "down 300 700 4\n"
                       "move 310 720 4\n"
                       "up 310 720 4\n"
                       "key\n"
                       "dump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["frame"], 0);
    EXPECT_EQ(dumps[0]["layer"], "SceneMenu");
    // The touch commands with an ID and `key` advance no frame themselves: 0 at the start, 1 for
    // the tap and 60 for `frames` make 61.
    EXPECT_EQ(dumps[1]["frame"], 61) << "sixty frames and the one inside tap";
    const auto& d = dumps[1];
    EXPECT_EQ(d["layer"], "ScenePlay");
    ASSERT_EQ(d["state"]["arrItems"].size(), 10u);
    for (const auto& column : d["state"]["arrItems"]) {
        ASSERT_EQ(column.size(), 10u);
        for (const auto& cell : column) {
            EXPECT_EQ(cell["visible"], false);
            EXPECT_EQ(cell["indexColor"], -1);
        }
    }
    const nlohmann::json* backdrop = findNode(d["tree"], "image", "pop/bg_game.jpg");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ((*backdrop)["position"], nlohmann::json({384.0, 640.0}));
    EXPECT_EQ((*backdrop)["color"], nlohmann::json({166, 166, 166}));
    EXPECT_EQ((*backdrop)["z"], 0);
    EXPECT_EQ(d["tree"]["class"], "Scene");
}

TEST_F(HeadlessDriver, StoreWritesAreFlushedAndSurviveTheRun) {
    auto r = runScript("set bbb int 2\nset name string two words\nevents\n", dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto events = r.ofType("events");
    ASSERT_EQ(events.size(), 1u);
    int sets = 0, flushes = 0;
    for (const auto& e : events[0]["events"]) {
        if (e["type"] == "store") {
            // The comparison counts as 0 or 1, so each store event raises at most one of the two
            // sums.
            sets += e["action"] == "set";
            flushes += e["action"] == "flush";
        }
    }
    // Lower bounds, since the script's own two writes need not be the only ones in the run.
    EXPECT_GE(sets, 2);
    EXPECT_GE(flushes, 2);

    auto again = runScript("store bbb\nstore name\nstore absent\n", dataDir);
    ASSERT_EQ(again.status, 0) << again.err;
    auto answers = again.ofType("store");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["value"], 2);
    EXPECT_EQ(answers[0]["valueType"], "int");
    // The value of a string is the rest of the line, spaces included.
    EXPECT_EQ(answers[1]["value"], "two words");
    EXPECT_TRUE(answers[2]["value"].is_null());
}

TEST_F(HeadlessDriver, BadLineExitsTwoWithItsNumberAndWritesNothingMore) {
    struct Case {
        std::string line;
        std::string says;
    };
    // The first number past the table of modes.
    const std::string past = std::to_string(modetable::kAllModeCount);
    // The limits are tried from just outside: 1000001 is one past the largest count, and `past`
    // one past the last mode. 9223372036854775807 is the largest signed 64-bit number, and `nan`
    // and `1e30` are forms a floating-point parser accepts, yet they must be refused as
    // coordinates.
    const Case cases[] = {
        {"frobnicate", "unknown command 'frobnicate'"},
        {"frames -1", "frames needs a count"},
        {"frames ten", "frames needs a count"},
        {"frames 1000001", "frames needs a count from 0 to 1000000, got '1000001'"},
        {"frames 9223372036854775807", "frames needs a count from 0 to 1000000"},
        {"frames", "frames takes 1 argument"},
        {"down 10", "down takes X Y [ID]"},
        {"tap a b", "tap needs numbers for X and Y"},
        {"down nan 5", "down needs numbers for X and Y"},
        {"move 5 1e30", "move needs numbers for X and Y"},
        {"up 1 2 x", "up needs a touch ID"},
        {"key now", "key takes 0 arguments"},
        {"set k int 1.5", "set int needs a whole number"},
        {"set k bool yes", "set bool needs true or false"},
        {"set k colour 3", "set needs a type of int, bool, float, double or string"},
        {"store", "store takes 1 argument"},
        {"open", "open takes a mode's number"},
        {"open seven", "open takes a mode's number"},
        {"open " + past, "open: no mode " + past + " with a scene"},
        {"open -1", "open: no mode -1 with a scene"},
    };
    for (const Case& c : cases) {
        std::string script = std::string("frames 1\n# a comment\n") + c.line + "\nset bbb int 5\n";
        auto r = runScript(script, dataDir);
        EXPECT_EQ(r.status, 2) << c.line;
        EXPECT_NE(r.err.find(std::string("line 3: ") + c.says), std::string::npos)
            << c.line << " -> " << r.err;
    }
    // All the cases share one data directory, so a single look at the end finds a write that
    // slipped through in any of them.
    auto check = runScript("store bbb\n", dataDir);
    ASSERT_EQ(check.ofType("store").size(), 1u);
    EXPECT_TRUE(check.ofType("store")[0]["value"].is_null()) << "nothing after a bad line";
}

TEST_F(HeadlessDriver, CommandLineErrorsExitTwoWithUsage) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--nope"}, {"--window", "big"}, {"--script"}}) {
        auto r = runProgram(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("usage: tessellon"), std::string::npos);
    }
    auto help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    auto version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(version.out.rfind("tessellon ", 0), 0u);
}

TEST_F(HeadlessDriver, BackgroundHoldsFramesUntilForeground) {
    // The tap and sixty frames reach frame 61. The five asked for in the background add nothing,
    // and the one after `foreground` makes 62.
    auto r = runScript("set istutorial bool false\ntap 384 970\nframes 60\n"
                       "background\nframes 5\ndump\nforeground\nframes 1\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["layer"], "ScenePlay");
    EXPECT_EQ(dumps[0]["frame"], 61);
    EXPECT_EQ(dumps[1]["frame"], 62);
    EXPECT_EQ(dumps[1]["state"]["isResume"], false) << "consumed by the first frame back";
}

} // namespace
