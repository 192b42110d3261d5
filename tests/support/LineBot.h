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
    explicit LineBot(const nlohmann::json& state);

    std::optional<LineMove> choose() const;

    static std::string touchAt(BoardPoint cell);

private:
    // The longest line of the moved ball's colour through `to`, the ball
    // itself counted, its old place not.
    int linedUp(BoardPoint from, BoardPoint to) const;

    Grid<int> status_;
    Grid<int> colour_;
};

} // namespace testsupport
