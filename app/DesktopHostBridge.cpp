/*
 * Answers the game's requests to its host on a desktop run. The two advertising calls only write a
 * log line, a submitted score goes into the leaderboard file, and a request for the leaderboards
 * opens the scores panel. No board is kept between calls: submitting and showing each load a fresh
 * one from the directory in force at that moment. These calls return nothing, so trouble with the
 * file ends as a warning in the log.
 */
#include "app/DesktopHostBridge.h"

#include "app/Leaderboard.h"
#include "app/LeaderboardDialog.h"
#include "app/ScoresPanel.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kTag = "host";

void logInfo(const std::string& text) {
    engine::log(engine::LogPriority::Info, kTag, text);
}

void logWarn(const std::string& text) {
    engine::log(engine::LogPriority::Warn, kTag, text);
}

// The board as the file holds it, with a warning if the file was unusable.
Leaderboard loadBoard(const std::string& directory) {
    Leaderboard board(directory);
    std::string warning = board.load();
    if (!warning.empty()) {
        logWarn(warning);
    }
    return board;
}

} // namespace

DesktopHostBridge::DesktopHostBridge(std::string directory)
    : directory_(std::move(directory)), today_(&DesktopHostBridge::localDate) {}

std::string DesktopHostBridge::directory() const {
    return directory_.empty() ? engine::UserDefault::getDirectory() : directory_;
}

void DesktopHostBridge::showAdmob(bool isShow) {
    logInfo(std::string("showAdmob(") + (isShow ? "true" : "false") +
            "): no advertisements on the desktop");
}

void DesktopHostBridge::showIntertitial() {
    logInfo("showIntertitial(): no advertisements on the desktop");
}

void DesktopHostBridge::submitScore(int mode, int score) {
    std::string dir = directory();
    // Read afresh at every call: another run of the game may have written
    // the file since.
    Leaderboard board = loadBoard(dir);
    // False for the untouched default or a score that does not beat the mode's best, so the file
    // is rewritten only after an entry has changed.
    if (!board.submit(mode, score, today_())) {
        return;
    }
    std::string error = board.save();
    if (!error.empty()) {
        logWarn("leaderboard not saved: " + error);
    }
}

void DesktopHostBridge::showLeaderboards() {
    Leaderboard board = loadBoard(directory());
    // Null without a running scene, and then nothing is journaled. A panel that is already up is
    // returned as it is, so the event is recorded for it again.
    if (ScoresPanel::open(LeaderboardDialog::rows(board))) {
        engine::Journal::record({{"type", "panel"}, {"name", "scores"}});
    }
}

std::string DesktopHostBridge::localDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    // If the conversion fails, text stays empty, and the leaderboard row later leaves out its "on"
    // part.
    if (localtime_r(&now, &local)) {
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    }
    return text;
}
