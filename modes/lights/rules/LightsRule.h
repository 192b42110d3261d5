// The lights board's one rule, over a colour grid: a cell is lit (kLit) or
// dark (kEmpty), and a tap toggles the cell and its four neighbours. A tap
// scores the cells it lights; a board all lit scores kClearBonus more and is
// dealt anew; the game ends after kMoves taps.
#pragma once

#include "modes/common/Grid.h"
#include "modes/common/SameColourGroup.h"

namespace lights {

inline constexpr int kLit = 0;
inline constexpr int kMoves = 30;
inline constexpr int kClearBonus = 25;

// Toggles `p` and its neighbours on the board (those on it); the number of
// cells the tap lit, 0 for a point off the board.
inline int toggleCross(ColourGrid& board, BoardPoint p) {
    if (!board.contains(p)) {
        return 0;
    }
    int lit = 0;
    auto flip = [&](BoardPoint q) {
        if (board.contains(q)) {
            board(q) = board(q) == kLit ? kEmpty : kLit;
            lit += board(q) == kLit ? 1 : 0;
        }
    };
    flip(p);
    for (BoardPoint step : kGroupNeighbours) {
        flip(p + step);
    }
    return lit;
}

inline bool allLit(const ColourGrid& board) {
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            if (board.at(c, r) != kLit) {
                return false;
            }
        }
    }
    return true;
}

} // namespace lights
