// A simple player of the jewel scene, for tests and benchmarks that play
// whole games: from the scene's dumped state (the driver's "state" of
// SceneJewelry) it tries the falling piece in every column and every cycle
// of its colours, plays each landing out with the well's own rules (match,
// vanish, settle, again), and picks the one worth the most points, then the
// one that leaves the lowest well, then the nearest column. It says which
// driver commands make that move: taps to cycle, a sideways drag to shift,
// a downward drag to drop. Design pixels, origin bottom-left.
#pragma once

#include "modes/common/ColumnGravity.h"
#include "modes/common/Grid.h"
#include "modes/jewel/rules/JewelMatch.h"
#include "modes/jewel/rules/JewelPiece.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

struct JewelMove {
    int column = 0;
    int cycles = 0;
    int points = -1;
    int height = 0; // rows the highest column fills afterwards
};

class JewelBot {
public:
    explicit JewelBot(const nlohmann::json& state);

    // Whether the piece can be steered now: the scene follows fingers and
    // the piece has fallen far enough to be shifted.
    static bool canSteer(const nlohmann::json& state);

    JewelMove choose() const;

    // The driver lines that make `move`: cycle, shift, drop.
    std::vector<std::string> commands(const JewelMove& move) const;

private:
    bool better(const JewelMove& a, const JewelMove& b) const;

    // The piece shifted to column `c` at its row and dropped: its points
    // and the well's height after, or points -1 if it cannot get there.
    JewelMove tryColumn(int c, const PieceColours& colours) const;

    ColourGrid well_;
    PieceColours colours_{};
    BoardPoint at_;
};

} // namespace testsupport
