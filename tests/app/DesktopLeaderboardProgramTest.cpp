// The desktop leaderboard across runs of the program: every start of the
// menu submits the stored best of each mode, and the file in the data
// directory keeps the best each mode ever reached.
#include "app/ModeTable.h"
#include "support/ProgramFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// The texts of the scores panel in a dump's tree, in drawing order; empty
// when the panel is not up.
std::vector<std::string> panelTexts(const json& dump) {
    std::vector<std::string> texts;
    for (const json& child : dump["tree"]["children"]) {
        if (child["class"] == "ScoresPanel") {
            for (const json& node : child["children"]) {
                if (node.contains("text")) {
                    texts.push_back(node["text"].get<std::string>());
                }
            }
        }
    }
    return texts;
}

// The menu's high-score button (or S) opens the game's own scores panel
// over the menu: every mode, the played ones with their bests. Escape puts
// it away and the menu goes on, though its own back key would have quit.
TEST_F(DesktopLeaderboardProgram, TheHighScoreButtonOpensTheScoresPanel) {
    storeBestsThenStartTheMenu("set aaa4 int 321\n");
    auto run = runScript("tap 96 175\nframes 1\nevents\ndump\npress Escape\nframes 1\ndump\n"
                         "press S\nframes 1\ndump\n",
                         dataDir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> kinds;
    const std::vector<json> answers = run.ofType("events");
    for (const json& event : answers.at(0)["events"]) {
        kinds.push_back(event["type"].get<std::string>());
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "panel"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "dialog"), 0) << "no system message box";

    const std::vector<json> dumps = run.ofType("dump");
    ASSERT_EQ(dumps.size(), 3u);
    const std::vector<std::string> shown = panelTexts(dumps[0]);
    auto colour = std::find(shown.begin(), shown.end(), "Colour");
    ASSERT_NE(colour, shown.end()) << dumps[0].dump();
    EXPECT_EQ(colour[1].rfind("Best 321 on ", 0), 0u) << colour[1];
    // Every other mode on the menu has none.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "No best yet"), modetable::kModeCount - 1);
    EXPECT_TRUE(panelTexts(dumps[1]).empty());
    EXPECT_EQ(dumps[1]["layer"], "SceneMenu");
    EXPECT_EQ(panelTexts(dumps[2]), shown) << "S opens it again";
}

} // namespace
