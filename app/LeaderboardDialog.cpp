/*
 * Turns a loaded board into plain text for a message box. Entries come from a map sorted by mode
 * number, so the lines need no sorting. Entries equal to the default score are skipped, and the
 * message for an empty board depends on the text built, not on the number of entries.
 */
#include "app/LeaderboardDialog.h"

#include <iterator>

namespace {

// The position is the mode number, so the order matters; the count follows the array.
constexpr const char* kModeNames[] = {
    "Classic", "Bomb", "Time", "Pop", "Colour", "Line", "Jewel",
};
constexpr int kModeCount = static_cast<int>(std::size(kModeNames));

} // namespace

std::string LeaderboardDialog::modeName(int mode) {
    if (mode >= 0 && mode < kModeCount) {
        return kModeNames[mode];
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
