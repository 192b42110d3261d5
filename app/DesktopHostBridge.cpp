#include "app/DesktopHostBridge.h"

#include "app/Leaderboard.h"
#include "app/LeaderboardPage.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"

#include <ctime>
#include <filesystem>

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
    if (!board.submit(mode, score, today_())) {
        return;
    }
    std::string error = board.save();
    if (!error.empty()) {
        logWarn("leaderboard not saved: " + error);
    }
}

void DesktopHostBridge::showLeaderboards() {
    std::string dir = directory();
    Leaderboard board = loadBoard(dir);
    std::error_code ec;
    std::filesystem::path page =
        std::filesystem::absolute(std::filesystem::path(dir) / LeaderboardPage::fileName, ec);
    if (ec) {
        logWarn("no leaderboard page: " + ec.message());
        return;
    }
    engine::AtomicFile::removeStaleTemporaries(page.string());
    std::string error = engine::AtomicFile::write(page.string(), LeaderboardPage::html(board));
    if (!error.empty()) {
        logWarn("no leaderboard page: " + error);
        return;
    }
    logInfo("leaderboard page: " + page.string());
    if (engine::Application* app = engine::Application::getInstance()) {
        app->openURL(fileURL(page.string()));
    }
}

std::string DesktopHostBridge::localDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[16] = "";
    if (localtime_r(&now, &local)) {
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    }
    return text;
}

std::string DesktopHostBridge::fileURL(const std::string& absolutePath) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (char c : absolutePath) {
        auto byte = static_cast<unsigned char>(c);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0xF];
        }
    }
    return url;
}
