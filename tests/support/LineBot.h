// A simple player of the line scene, for tests and benchmarks that play
// whole games: from the scene's dumped state (the driver's "state" of
// SceneLine) it picks a full ball and a free cell it can reach, preferring
// the move that lines the ball up with the most balls of its colour in a
// row, column or diagonal, and otherwise the first in the order ball
// (column, row), target (column, row). It also says where to touch for a
// cell. Design pixels, origin bottom-left.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/line/SceneLine.h"
#include "modes/line/rules/ShortestFreePath.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace testsupport {

struct LineMove {
    BoardPoint from;
    BoardPoint to;
    int lined = 0;
};

class LineBot {
public:
    explicit LineBot(const nlohmann::json& state) : status_(8, 8, 0), colour_(8, 8, 0) {
        for (int c = 0; c < 8; ++c) {
            for (int r = 0; r < 8; ++r) {
                status_[c][r] = state["board"][c][r]["statusItem"].get<int>();
                colour_[c][r] = state["board"][c][r]["indexColor"].get<int>();
            }
        }
    }

    std::optional<LineMove> choose() const {
        Grid<bool> free(8, 8, false);
        for (int c = 0; c < 8; ++c) {
            for (int r = 0; r < 8; ++r) {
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
                        if (!best || lined > best->lined) {
                            best = LineMove{{c, r}, {tc, tr}, lined};
                        }
                    }
                }
            }
        }
        return best;
    }

    static std::string touchAt(BoardPoint cell) {
        engine::Vec2 at = SceneLine::convertToPointGame(
            {static_cast<float>(cell.column), static_cast<float>(cell.row)});
        return std::to_string(at.x) + " " + std::to_string(at.y);
    }

private:
    // The longest line of the moved ball's colour through `to`, the ball
    // itself counted, its old place not.
    int linedUp(BoardPoint from, BoardPoint to) const {
        const int colour = colour_(from);
        auto same = [&](BoardPoint p) {
            return status_.contains(p) && !(p == from) && status_(p) == 2 && colour_(p) == colour;
        };
        int best = 0;
        for (BoardPoint d :
             {BoardPoint{1, 0}, BoardPoint{0, 1}, BoardPoint{1, 1}, BoardPoint{-1, 1}}) {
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

    Grid<int> status_;
    Grid<int> colour_;
};

} // namespace testsupport
