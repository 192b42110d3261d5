/*
 * Turns the leaderboard, the stored bests and the score history into finished texts, one row per
 * mode, for the scores panel to lay out. The modes on the menu come first, in number order and
 * whether played or not; then come other modes for which the board holds a record. Both groups go
 * through rowOf, so their wording is the same.
 */
#include "app/LeaderboardDialog.h"

#include "app/ControlData.h"
#include "app/ModeTable.h"
#include "app/ScoreHistory.h"

namespace {

std::string bestText(const Leaderboard& board, int mode) {
    auto found = board.entries().find(mode);
    // A file written before defaults were kept out may still hold some.
    if (found != board.entries().end() && Leaderboard::isRecord(found->second.score)) {
        const Leaderboard::Entry& entry = found->second;
        return "Best " + std::to_string(entry.score) +
               (entry.date.empty() ? "" : " on " + entry.date);
    }
    // Reached when the board has no usable entry. Only modes 0 to 6 have a stored best to fall
    // back on here, and it carries no date, so the text ends after the score.
    if (mode >= 0 && mode < LeaderboardDialog::kModeCount) {
        const int stored = ControlData::getValueScoreMax(mode);
        if (Leaderboard::isRecord(stored)) {
            return "Best " + std::to_string(stored);
        }
    }
    return "No best yet";
}

LeaderboardDialog::Row rowOf(const Leaderboard& board, int mode) {
    LeaderboardDialog::Row row;
    row.name = LeaderboardDialog::modeName(mode);
    row.best = bestText(board, mode);
    const int games = ScoreHistory::gamesPlayed(mode);
    row.games = games == 0   ? "Not played yet"
                : games == 1 ? "1 game"
                             : std::to_string(games) + " games";
    const std::vector<int> last = ScoreHistory::lastScores(mode);
    if (!last.empty()) {
        row.last = "Last " + ScoreHistory::format(last);
    }
    return row;
}

} // namespace

std::string LeaderboardDialog::modeName(int mode) {
    // Numbers off the menu get the plain form, the template mode included: 7 becomes "Mode 7".
    if (mode >= 0 && mode < modetable::kModeCount) {
        return modetable::kModes[static_cast<size_t>(mode)].name;
    }
    return "Mode " + std::to_string(mode);
}

std::vector<LeaderboardDialog::Row> LeaderboardDialog::rows(const Leaderboard& board) {
    std::vector<Row> rows;
    for (int mode = 0; mode < kModeCount; ++mode) {
        rows.push_back(rowOf(board, mode));
    }
    for (const auto& [mode, entry] : board.entries()) {
        // The map is sorted by mode, so negative numbers come before those from 7 up.
        if ((mode < 0 || mode >= kModeCount) && Leaderboard::isRecord(entry.score)) {
            rows.push_back(rowOf(board, mode));
        }
    }
    return rows;
}
