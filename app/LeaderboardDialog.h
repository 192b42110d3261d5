// What the desktop's scores panel says, line by line: for each mode of the
// table of modes (app/ModeTable.h) its best with the day it was reached, the
// games played and the last scores; then any other mode the leaderboard
// holds, by number.
#pragma once

#include "app/Leaderboard.h"
#include "app/ModeTable.h"

#include <string>
#include <vector>

class LeaderboardDialog {
public:
    LeaderboardDialog() = delete;

    static constexpr const char* title = "Best scores";
    static constexpr int kModeCount = modetable::kModeCount;

    struct Row {
        std::string name;  // "Classic"
        std::string best;  // "Best 245 on 2026-05-06", "Best 245", "No best yet"
        std::string games; // "3 games", "1 game", "Not played yet"
        std::string last;  // "Last 245 120 80", or "" before the first game

        bool operator==(const Row&) const = default;
    };

    // The best comes from the leaderboard and, for a mode it lacks, from
    // the stored best; the games and last scores from ScoreHistory.
    static std::vector<Row> rows(const Leaderboard& board);
    // "Classic", "Bomb" ... by mode number.
    static std::string modeName(int mode);
};
