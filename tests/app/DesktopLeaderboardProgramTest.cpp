// The desktop leaderboard across runs of the program: every start of the
// menu submits the stored best of each mode, and the file in the data
// directory keeps the best each mode ever reached.
#include "support/ProgramFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;
using testsupport::runScript;

class DesktopLeaderboardProgram : public testsupport::ProgramFixture {
protected:
    // Stores the bests `sets` ("set aaa3 int 500\n" ...) as finished games
    // would, then starts the menu: at once if the program opens on it (in a
    // run of its own, as the menu submits at its start), else from the game
    // through the pause overlay's home button.
    void storeBestsThenStartTheMenu(const std::string& sets) {
        auto probe = runScript("dump\n", dataDir);
        ASSERT_EQ(probe.status, 0) << probe.err;
        bool menuFirst = probe.ofType("dump").at(0)["layer"] == "SceneMenu";
        std::string toMenu = menuFirst ? "" : "key\nframes 20\ntap 518 180\nframes 1\n";
        auto run = runScript(sets + toMenu + "dump\n", dataDir);
        ASSERT_EQ(run.status, 0) << run.err;
        if (menuFirst) {
            run = runScript("dump\n", dataDir);
        }
        ASSERT_EQ(run.ofType("dump").at(0)["layer"], "SceneMenu");
    }
    json board() const {
        std::ifstream in(std::filesystem::path(dataDir) / "leaderboard.json");
        return json::parse(in, nullptr, false);
    }
};

TEST_F(DesktopLeaderboardProgram, KeepsTheBestOfEachModeFromRunToRun) {
    storeBestsThenStartTheMenu("set aaa3 int 500\nset aaa5 int 70\n");
    json first = board();
    ASSERT_TRUE(first.is_object()) << "no leaderboard after the first run";
    EXPECT_EQ(first["modes"]["3"]["score"], 500);
    EXPECT_EQ(first["modes"]["5"]["score"], 70);
    EXPECT_FALSE(first["modes"].contains("0")) << "an unplayed mode's default is no record";

    // A later run with a lower best for one mode and a higher one for another.
    storeBestsThenStartTheMenu("set aaa3 int 40\nset aaa5 int 90\n");
    json second = board();
    EXPECT_EQ(second["modes"]["3"], first["modes"]["3"]) << "score and date both kept";
    EXPECT_EQ(second["modes"]["5"]["score"], 90);
    EXPECT_EQ(second["modes"].size(), 2u);
}

// The menu's high-score button opens the message box (journalled in a
// headless run): a word that there are no records on a fresh store, the
// played modes once there are.
TEST_F(DesktopLeaderboardProgram, TheHighScoreButtonShowsThePlayedModes) {
    const std::string openBoard = "tap 96 175\nframes 1\nevents\n";
    auto dialogText = [](const testsupport::ProgramResult& run) {
        const std::vector<json> answers = run.ofType("events");
        for (const json& event : answers.at(0)["events"]) {
            if (event["type"] == "dialog") {
                return event["text"].get<std::string>();
            }
        }
        return std::string("(no dialog)");
    };
    auto fresh = runScript(openBoard, dataDir);
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(dialogText(fresh), "No best scores yet: finish a game to set the first one.\n");

    storeBestsThenStartTheMenu("set aaa4 int 321\n");
    auto played = runScript(openBoard, dataDir);
    ASSERT_EQ(played.status, 0) << played.err;
    const std::string text = dialogText(played);
    EXPECT_EQ(text.rfind("Colour: 321 (", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

} // namespace
