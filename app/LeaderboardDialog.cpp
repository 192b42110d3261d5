#include "app/LeaderboardDialog.h"

#include "app/ModeTable.h"

std::string LeaderboardDialog::modeName(int mode) {
    if (mode >= 0 && mode < modetable::kModeCount) {
        return modetable::kModes[static_cast<size_t>(mode)].name;
    }
    return "Mode " + std::to_string(mode);
}

std::string LeaderboardDialog::text(const Leaderboard& board) {
    std::string text;
    for (const auto& [mode, entry] : board.entries()) {
        // A file written before defaults were kept out may still hold some.
        if (!Leaderboard::isRecord(entry.score)) {
            continue;
        }
        text += modeName(mode) + ": " + std::to_string(entry.score);
        if (!entry.date.empty()) {
            text += " (" + entry.date + ")";
        }
        text += "\n";
    }
    if (text.empty()) {
        return "No best scores yet: finish a game to set the first one.\n";
    }
    return text;
}
