// A simple player of the block-puzzle scene, for tests and benchmarks that
// play whole games: from the scene's dumped state (the driver's "state" of
// ScenePlay) it picks a tray piece and a board cell where the piece fits,
// preferring the placement that completes the most lines and otherwise the
// first in the order slot, column, row. It also says where a finger must go
// down and let go for that placement. Design pixels, origin bottom-left.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace testsupport {

struct BlockMove {
    int slot = 0;
    int column = 0;
    int row = 0;
    int lines = 0;
};

class BlockBot {
public:
    // Reads the board and the tray from a ScenePlay state.
    explicit BlockBot(const nlohmann::json& state);

    std::optional<BlockMove> choose() const;

    // Where the piece of `slot` is now: a touch there takes it.
    engine::Vec2 pieceAt(int slot) const { return at_[slot]; }
    // Where the finger lets go to put the piece's anchor on the cell.
    static engine::Vec2 fingerFor(int column, int row);

private:
    bool fits(int shape, int c, int r) const;
    int linesCompleted(int shape, int c, int r) const;

    bool filled_[10][10] = {};
    bool visible_[3] = {};
    int shape_[3] = {};
    engine::Vec2 at_[3];
};

} // namespace testsupport
