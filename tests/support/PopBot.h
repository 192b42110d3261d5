// A simple player of the pop scene, for tests and benchmarks that play
// whole games: from the scene's dumped state (the driver's "state" of
// ScenePop) it picks a cell of a group on the board, the first in the
// order column, row: of the largest group (a long game), or of any group (a
// short one). It also says where to tap for it. Design pixels, origin
// bottom-left.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/common/BoardGeometry.h"
#include "modes/common/Grid.h"
#include "modes/common/SameColourGroup.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace testsupport {

class PopBot {
public:
    // Reads the board the rules see ("board", [column][row], -1 empty).
    explicit PopBot(const nlohmann::json& state) : board_(boardOf(state)) {}

    static ColourGrid boardOf(const nlohmann::json& state) {
        const nlohmann::json& columns = state["board"];
        ColourGrid board(boards::pop.columns, boards::pop.rows, kEmpty);
        for (int c = 0; c < board.columns(); ++c) {
            for (int r = 0; r < board.rows(); ++r) {
                board.at(c, r) = columns[c][r].get<int>();
            }
        }
        return board;
    }

    enum class Strategy { Largest, First };

    // None when no group of two is left.
    std::optional<BoardPoint> choose(Strategy strategy = Strategy::Largest) const {
        std::optional<BoardPoint> best;
        int bestSize = 1;
        Grid<bool> seen(board_.columns(), board_.rows(), false);
        for (int c = 0; c < board_.columns(); ++c) {
            for (int r = 0; r < board_.rows(); ++r) {
                if (board_.at(c, r) == kEmpty || seen.at(c, r)) {
                    continue;
                }
                ColourGroup group = findColourGroup(board_, {c, r});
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

    // The centre of the cell on the screen.
    static engine::Vec2 tapAt(BoardPoint p) {
        return {boards::pop.centreX(static_cast<float>(p.column)),
                boards::pop.centreY(static_cast<float>(p.row))};
    }

private:
    ColourGrid board_;
};

} // namespace testsupport
