/*
 * Copies a dumped 8 by 8 board into two grids, then tries every full ball on every free cell it
 * can reach. Each pair is scored by the line it would make, and the best is kept. The grids are
 * never refreshed, so a later position needs a new bot.
 */
#include "support/LineBot.h"

namespace testsupport {

LineBot::LineBot(const nlohmann::json& state) : status_(8, 8, 0), colour_(8, 8, 0) {
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            status_[c][r] = state["board"][c][r]["statusItem"].get<int>();
            colour_[c][r] = state["board"][c][r]["indexColor"].get<int>();
        }
    }
}

std::optional<LineMove> LineBot::choose() const {
    Grid<bool> free(8, 8, false);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            // A small ball (1) neither blocks the way nor rules out a target; the moving ball's
            // own cell holds 2, so it is never its own target.
            free[c][r] = status_[c][r] <= 1;
        }
    }
    std::optional<LineMove> best;
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            if (status_[c][r] != 2) {
                continue;
            }
            Grid<int> steps = freeDistances(free, {c, r});
            for (int tc = 0; tc < 8; ++tc) {
                for (int tr = 0; tr < 8; ++tr) {
                    if (!free[tc][tr] || steps[tc][tr] < 0) {
                        continue;
                    }
                    int lined = linedUp({c, r}, {tc, tr});
                    // Strictly greater, so the first of equal moves stays.
                    if (!best || lined > best->lined) {
                        best = LineMove{{c, r}, {tc, tr}, lined};
                    }
                }
            }
        }
    }
    return best;
}

std::string LineBot::touchAt(BoardPoint cell) {
    engine::Vec2 at = SceneLine::convertToPointGame(
        {static_cast<float>(cell.column), static_cast<float>(cell.row)});
    return std::to_string(at.x) + " " + std::to_string(at.y);
}

int LineBot::linedUp(BoardPoint from, BoardPoint to) const {
    const int colour = colour_(from);
    auto same = [&](BoardPoint p) {
        return status_.contains(p) && !(p == from) && status_(p) == 2 && colour_(p) == colour;
    };
    int best = 0;
    for (BoardPoint d : {BoardPoint{1, 0}, BoardPoint{0, 1}, BoardPoint{1, 1}, BoardPoint{-1, 1}}) {
        // Starts at 1 for the moved ball: with its colour at columns 2, 3 and 5 of a row, a move
        // to column 4 counts 1 + 1 + 2 = 4.
        int n = 1;
        for (BoardPoint p = to + d; same(p); p = p + d) {
            ++n;
        }
        BoardPoint back{-d.column, -d.row};
        for (BoardPoint p = to + back; same(p); p = p + back) {
            ++n;
        }
        best = n > best ? n : best;
    }
    return best;
}

} // namespace testsupport
