// The desktop host: advertising calls are only logged; the best score of
// each mode survives between runs in the data directory with the date it
// was reached; showing the leaderboard puts the played modes in a message box.
#include "app/DesktopHostBridge.h"

#include "app/GameApp.h"
#include "app/Leaderboard.h"
#include "engine/core/UserDefault.h"
#include "support/JournalCapture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DesktopHostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { platform.install(); }

    // A bridge as one run of the program has it, dating scores `date`.
    DesktopHostBridge run(const std::string& date) {
        DesktopHostBridge bridge(dir.str());
        bridge.setDateSource([date] { return date; });
        return bridge;
    }
    json leaderboardFile() const { return json::parse(readFile(dir / Leaderboard::fileName)); }

    testsupport::TempDir dir;
    testsupport::RecordingPlatform platform;
    testsupport::JournalCapture journal;
};

TEST_F(DesktopHostBridgeTest, AdvertisingIsOnlyLogged) {
    DesktopHostBridge bridge = run("2026-01-01");
    bridge.showAdmob(true);
    bridge.showIntertitial();
    auto logs = journal.take({"log"});
    ASSERT_EQ(logs.size(), 2u);
    for (const json& line : logs) {
        EXPECT_EQ(line["tag"], "host");
        EXPECT_NE(line["text"].get<std::string>().find("no advertisements"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(platform.urls.empty());
}

TEST_F(DesktopHostBridgeTest, TheBestScoreOfEachModeIsKeptWithItsDateAcrossRuns) {
    {
        DesktopHostBridge first = run("2026-01-01");
        first.submitScore(3, 100);
        first.submitScore(3, 50);
        first.submitScore(0, 7);
    }
    {
        DesktopHostBridge second = run("2026-02-02");
        second.submitScore(3, 100); // a tie keeps the day it was first reached
        second.submitScore(3, 80);
        second.submitScore(0, 9);
        second.submitScore(4, 30); // a default best is no record
    }
    EXPECT_EQ(leaderboardFile(), json::parse(R"({"version": 1, "modes": {
        "0": {"score": 9, "date": "2026-02-02"},
        "3": {"score": 100, "date": "2026-01-01"}}})"));
    EXPECT_FALSE(fs::exists(dir / "leaderboard.json.tmp"));
}

TEST_F(DesktopHostBridgeTest, AnUnreadableLeaderboardIsMovedAsideAndTheBoardStartsOver) {
    std::ofstream(dir / Leaderboard::fileName) << R"({"version": 1, "modes": {"3": "lots"}})";
    DesktopHostBridge bridge = run("2026-03-03");
    bridge.submitScore(5, 12);
    EXPECT_EQ(readFile(dir / "leaderboard.json.corrupt-1"),
              R"({"version": 1, "modes": {"3": "lots"}})");
    EXPECT_EQ(leaderboardFile()["modes"],
              json::parse(R"({"5": {"score": 12, "date": "2026-03-03"}})"));
    EXPECT_EQ(journal.take({"log"}).at(0)["priority"], 5);
}

// The message box lists only the modes with a record: the menu submits every
// stored best, and an untouched one (the default 30) is none.
TEST_F(DesktopHostBridgeTest, TheLeaderboardDialogListsOnlyThePlayedModes) {
    struct Case {
        const char* name;
        const char* file; // leaderboard.json, or null for none
        std::vector<std::pair<int, int>> submitted;
        const char* text;
    };
    const Case cases[] = {
        {"a fresh store",
         nullptr,
         {{0, 30}, {1, 30}, {6, 30}},
         "No best scores yet: finish a game to set the first one.\n"},
        {"played modes, in mode order",
         nullptr,
         {{6, 30}, {3, 1200}, {0, 30}, {0, 245}, {2, 31}},
         "Classic: 245 (2026-05-06)\nTime: 31 (2026-05-06)\nPop: 1200 (2026-05-06)\n"},
        {"defaults an older file kept",
         R"({"version": 1, "modes": {
            "0": {"score": 30, "date": "2026-01-01"}, "5": {"score": 88, "date": "2026-01-02"},
            "9": {"score": 40, "date": ""}}})",
         {},
         "Line: 88 (2026-01-02)\nMode 9: 40\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / Leaderboard::fileName);
        if (c.file) {
            std::ofstream(dir / Leaderboard::fileName) << c.file;
        }
        platform.clear();
        journal.take({"dialog"});
        GameApp app; // the message box is the application's
        DesktopHostBridge bridge = run("2026-05-06");
        for (auto [mode, score] : c.submitted) {
            bridge.submitScore(mode, score);
        }
        bridge.showLeaderboards();
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].first, "Tessellon: best scores");
        EXPECT_EQ(platform.messages[0].second, c.text);
        EXPECT_EQ(
            journal.take({"dialog"}),
            std::vector<json>{
                json({{"type", "dialog"}, {"title", "Tessellon: best scores"}, {"text", c.text}})});
        EXPECT_TRUE(platform.urls.empty());
        EXPECT_FALSE(fs::exists(dir / "leaderboard.html"));
    }
}

TEST_F(DesktopHostBridgeTest, ByDefaultTheFilesGoBesideTheStore) {
    engine::UserDefault::setDirectory(dir.str());
    DesktopHostBridge bridge;
    bridge.submitScore(1, 44);
    engine::UserDefault::setDirectory("");
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["score"], 44);
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["date"], DesktopHostBridge::localDate());
}

} // namespace
