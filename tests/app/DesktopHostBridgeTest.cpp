// The desktop host: advertising calls are only logged; the best score of
// each mode survives between runs in the data directory with the date it
// was reached; the leaderboard page is written there and opened by URL.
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
        second.submitScore(4, 30);
    }
    EXPECT_EQ(leaderboardFile(), json::parse(R"({"version": 1, "modes": {
        "0": {"score": 9, "date": "2026-02-02"},
        "3": {"score": 100, "date": "2026-01-01"},
        "4": {"score": 30, "date": "2026-02-02"}}})"));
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

TEST_F(DesktopHostBridgeTest, ShowingTheLeaderboardWritesASelfContainedPageAndOpensIt) {
    // A hand-edited file must not put markup into the page.
    std::ofstream(dir / Leaderboard::fileName)
        << R"({"version": 1, "modes": {"2": {"score": 640, "date": "<b>&"}}})";
    GameApp app; // the open-URL service is the application's
    DesktopHostBridge bridge = run("2026-01-01");
    bridge.showLeaderboards();

    fs::path page = dir / "leaderboard.html";
    std::string html = readFile(page);
    EXPECT_NE(html.find("<td>Blocks against the clock</td><td class=\"score\">640</td>"
                        "<td>&lt;b&gt;&amp;</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<td>Jewel</td><td class=\"score\">-</td>"), std::string::npos)
        << "unplayed modes have a row too";
    for (const char* outside : {"http", "src=", "<script", "<link"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }

    std::string url = "file://" + page.string();
    ASSERT_EQ(platform.urls, std::vector<std::string>{url});
    auto told = journal.take({"log", "url"});
    ASSERT_EQ(told.size(), 2u) << "where the page is, then the URL opened";
    EXPECT_NE(told[0]["text"].get<std::string>().find(page.string()), std::string::npos);
    EXPECT_EQ(told[1], json({{"type", "url"}, {"url", url}}));
}

TEST_F(DesktopHostBridgeTest, ByDefaultTheFilesGoBesideTheStore) {
    engine::UserDefault::setDirectory(dir.str());
    DesktopHostBridge bridge;
    bridge.submitScore(1, 44);
    engine::UserDefault::setDirectory("");
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["score"], 44);
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["date"], DesktopHostBridge::localDate());
}

TEST(DesktopHostBridgeURL, FileURLsPercentEncodeAllButThePlainCharacters) {
    EXPECT_EQ(DesktopHostBridge::fileURL("/home/a_b/.local/x-y~z/leaderboard.html"),
              "file:///home/a_b/.local/x-y~z/leaderboard.html");
    EXPECT_EQ(DesktopHostBridge::fileURL("/tmp/my scores/#1;$(rm -rf)/\xc3\xa9.html"),
              "file:///tmp/my%20scores/%231%3B%24%28rm%20-rf%29/%C3%A9.html");
}

} // namespace
