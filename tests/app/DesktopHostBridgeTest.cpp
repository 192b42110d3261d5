// The desktop host: advertising calls are only logged; the best score of
// each mode survives between runs in the data directory with the date it
// was reached; the scores panel's rows read it with the store's history.
#include "app/DesktopHostBridge.h"

#include "app/Leaderboard.h"
#include "app/LeaderboardDialog.h"
#include "engine/core/UserDefault.h"
#include "support/JournalCapture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode keeps the bytes as they are on disk, so the moved-aside file can be compared
// exactly. A file that cannot be opened reads as empty text.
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
        // The lambda holds its own copy of the date, because the bridge asks for it after this
        // function has returned and its parameter is gone.
        bridge.setDateSource([date] { return date; });
        return bridge;
    }
    // Reads the disk on each call, so it sees what the last write left. A missing or malformed
    // file makes the parse throw, which fails the test.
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
    // Neither making the bridge nor the advertising calls may leave a file behind.
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(platform.urls.empty());
}

// Each bridge lives in its own block, so the second can know the first's scores only from the
// file. Mode 3 goes 100, 50, then 100, 80 and keeps the first 100 with its January date; mode 0
// goes 7, then 9 and takes the February date.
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
    // Compared as parsed JSON, so spacing and key order do not matter, but an extra mode, such as
    // 4, would fail.
    EXPECT_EQ(leaderboardFile(), json::parse(R"({"version": 1, "modes": {
        "0": {"score": 9, "date": "2026-02-02"},
        "3": {"score": 100, "date": "2026-01-01"}}})"));
    EXPECT_FALSE(fs::exists(dir / "leaderboard.json.tmp"));
}

TEST_F(DesktopHostBridgeTest, AnUnreadableLeaderboardIsMovedAsideAndTheBoardStartsOver) {
    // This is valid JSON with the wrong shape: mode 3 holds a string instead of a score and date.
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // bridge looks.
    std::ofstream(dir / Leaderboard::fileName) << R"({"version": 1, "modes": {"3": "lots"}})";
    DesktopHostBridge bridge = run("2026-03-03");
    bridge.submitScore(5, 12);
    EXPECT_EQ(readFile(dir / "leaderboard.json.corrupt-1"),
              R"({"version": 1, "modes": {"3": "lots"}})");
    // The 12 is kept although it is below the default best of 30: a low score still counts as a
    // record.
    EXPECT_EQ(leaderboardFile()["modes"],
              json::parse(R"({"5": {"score": 12, "date": "2026-03-03"}})"));
    // Priority 5 is the level that the web build's console prints as a warning.
    EXPECT_EQ(journal.take({"log"}).at(0)["priority"], 5);
}

// The scores panel has a row for each mode on the menu, played or not,
// then any other mode the file holds; an untouched best (the default 30)
// is no record, and a damaged history value is passed over.
TEST_F(DesktopHostBridgeTest, TheScoresPanelRowsShowEveryMode) {
    using Row = LeaderboardDialog::Row;
    const Row unplayed{"", "No best yet", "Not played yet", ""};
    // Builds the full expected panel from only the rows that differ from an unplayed mode. Names
    // of menu modes are filled in here, so the cases leave them blank.
    auto rowsWith = [&](std::map<int, Row> changed) {
        std::vector<Row> rows;
        for (int mode = 0; mode < LeaderboardDialog::kModeCount; ++mode) {
            Row row = changed.count(mode) ? changed[mode] : unplayed;
            row.name = LeaderboardDialog::modeName(mode);
            rows.push_back(row);
        }
        // The map is sorted, so modes beyond the menu follow in number order, and they keep the
        // name their case gives, as "Mode 9" does.
        for (auto& [mode, row] : changed) {
            if (mode >= LeaderboardDialog::kModeCount) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    struct Case {
        const char* name;
        const char* file; // leaderboard.json, or null for none
        std::vector<std::pair<int, int>> submitted;
        std::vector<std::pair<std::string, std::string>> stored; // string values
        std::vector<Row> rows;
    };
    // Count and last scores are read separately, so a row can say "Not played yet" beside "Last
    // 245". In the damaged list, "x", the negative, the number too large for an int and the
    // fraction are dropped, leaving "12 8".
    const Case cases[] = {
        {"a fresh store", nullptr, {{0, 30}, {1, 30}, {6, 30}}, {}, rowsWith({})},
        {"played modes",
         nullptr,
         {{6, 30}, {3, 1200}, {0, 30}, {0, 245}},
         {{"scores3", "1200 40"}, {"scores0", "245"}},
         rowsWith({{0, {"", "Best 245 on 2026-05-06", "Not played yet", "Last 245"}},
                   {3, {"", "Best 1200 on 2026-05-06", "Not played yet", "Last 1200 40"}}})},
        {"defaults an older file kept",
         R"({"version": 1, "modes": {
            "0": {"score": 30, "date": "2026-01-01"}, "5": {"score": 88, "date": "2026-01-02"},
            "9": {"score": 40, "date": ""}}})",
         {},
         {},
         rowsWith({{5, {"", "Best 88 on 2026-01-02", "Not played yet", ""}},
                   {9, {"Mode 9", "Best 40", "Not played yet", ""}}})},
        {"damaged history",
         nullptr,
         {},
         {{"games4", "many"}, {"scores4", "12 x -3 99999999999 7.5 8"}, {"scores2", ""}},
         rowsWith({{4, {"", "No best yet", "Not played yet", "Last 12 8"}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / Leaderboard::fileName);
        if (c.file) {
            std::ofstream(dir / Leaderboard::fileName) << c.file;
        }
        // Set before the instance is fetched, so the store works in the test's directory.
        engine::UserDefault::setDirectory(dir.str());
        engine::UserDefault* store = engine::UserDefault::getInstance();
        for (const auto& [key, value] : c.stored) {
            store->setStringForKey(key, value);
        }
        DesktopHostBridge bridge = run("2026-05-06");
        for (auto [mode, score] : c.submitted) {
            bridge.submitScore(mode, score);
        }
        Leaderboard board(dir.str());
        // An absent file also loads without a message, as the damaged history case has none.
        EXPECT_EQ(board.load(), "");
        // The board supplies only the bests; the history comes from the live store, so the rows
        // must be built before that is destroyed.
        EXPECT_EQ(LeaderboardDialog::rows(board), c.rows);
        // Both the instance and its file go, or the next case would read this one's strings.
        engine::UserDefault::destroyInstance();
        fs::remove_all(dir / "UserDefault.json");
        engine::UserDefault::setDirectory("");
    }
}

TEST_F(DesktopHostBridgeTest, ByDefaultTheFilesGoBesideTheStore) {
    engine::UserDefault::setDirectory(dir.str());
    // With no directory passed, the bridge relies on the one set for the store just above.
    DesktopHostBridge bridge;
    bridge.submitScore(1, 44);
    engine::UserDefault::setDirectory("");
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["score"], 44);
    // No date source was set, so the score carries the local date.
    EXPECT_EQ(leaderboardFile()["modes"]["1"]["date"], DesktopHostBridge::localDate());
}

} // namespace
