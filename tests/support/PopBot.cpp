/*
 * Copies the dumped board into a grid, scans it column by column for the group to play, and turns
 * a chosen cell into a tap position. The grid is a snapshot taken at construction, so a changed
 * board needs a new bot.
 */
#include "support/PopBot.h"

namespace testsupport {

ColourGrid PopBot::boardOf(const nlohmann::json& state) {
    const nlohmann::json& columns = state["board"];
    ColourGrid board(boards::pop.columns, boards::pop.rows, kEmpty);
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            board.at(c, r) = columns[c][r].get<int>();
        }
    }
    return board;
}

std::optional<BoardPoint> PopBot::choose(Strategy strategy) const {
    std::optional<BoardPoint> best;
    // Starting at 1 rules out single cells, and the strict comparison below keeps the first of
    // equally large groups.
    int bestSize = 1;
    Grid<bool> seen(board_.columns(), board_.rows(), false);
    for (int c = 0; c < board_.columns(); ++c) {
        for (int r = 0; r < board_.rows(); ++r) {
            if (board_.at(c, r) == kEmpty || seen.at(c, r)) {
                continue;
            }
            ColourGroup group = findColourGroup(board_, {c, r});
            // Marks the whole group, so its other cells are skipped and it is measured only once.
            for (int x = 0; x < board_.columns(); ++x) {
                for (int y = 0; y < board_.rows(); ++y) {
                    seen.at(x, y) = seen.at(x, y) || group.depth.at(x, y) != kNoDepth;
                }
            }
            if (group.size > bestSize) {
                bestSize = group.size;
                best = BoardPoint{c, r};
                if (strategy == Strategy::First) {
                    return best;
                }
            }
        }
    }
    return best;
}

engine::Vec2 PopBot::tapAt(BoardPoint p) {
    return {boards::pop.centreX(static_cast<float>(p.column)),
            boards::pop.centreY(static_cast<float>(p.row))};
}

} // namespace testsupport
