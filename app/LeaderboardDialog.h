// The desktop leaderboard as the text of a message box: one line for each
// mode that holds a record, in mode order, or a word that there is none yet.
// Modes outside the seven the game knows are shown by number.
#pragma once

#include "app/Leaderboard.h"

#include <string>

class LeaderboardDialog {
public:
    LeaderboardDialog() = delete;

    static constexpr const char* title = "Tessellon: best scores";

    static std::string text(const Leaderboard& board);
    // "Classic", "Bomb" ... by mode number.
    static std::string modeName(int mode);
};
