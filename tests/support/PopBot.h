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

    static ColourGrid boardOf(const nlohmann::json& state);

    enum class Strategy { Largest, First };

    // None when no group of two is left.
    std::optional<BoardPoint> choose(Strategy strategy = Strategy::Largest) const;

    // The centre of the cell on the screen.
    static engine::Vec2 tapAt(BoardPoint p);

private:
    ColourGrid board_;
};

} // namespace testsupport
