// The desktop leaderboard as one self-contained HTML page (inline style, no
// scripts, nothing fetched): a row for each of the seven modes, played or
// not, then any other mode number the board holds.
#pragma once

#include "app/Leaderboard.h"

#include <string>

class LeaderboardPage {
public:
    LeaderboardPage() = delete;

    static constexpr const char* fileName = "leaderboard.html";

    static std::string html(const Leaderboard& board);
    // `text` with the characters HTML gives a meaning replaced by entities.
    static std::string escape(const std::string& text);
};
