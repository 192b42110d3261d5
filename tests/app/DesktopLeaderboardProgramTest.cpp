// The desktop leaderboard across runs of the program: every start of the
// menu submits the stored best of each mode, and the file in the data
// directory keeps the best each mode ever reached.
#include "support/ProgramFixture.h"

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
    EXPECT_EQ(first["modes"]["0"]["score"], 30) << "an unplayed mode submits its default";

    // A later run with a lower best for one mode and a higher one for another.
    storeBestsThenStartTheMenu("set aaa3 int 40\nset aaa5 int 90\n");
    json second = board();
    EXPECT_EQ(second["modes"]["3"], first["modes"]["3"]) << "score and date both kept";
    EXPECT_EQ(second["modes"]["5"]["score"], 90);
    EXPECT_EQ(second["modes"].size(), 7u);
}

} // namespace
