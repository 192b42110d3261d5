// The one-step shift of the colour field by a swipe. Each line of the field
// is swept from the leading side backward; at each step a target cell that
// is empty takes the colour of its source cell (the one behind it), which
// becomes empty. So in every line each cell behind the frontmost gap moves
// one step forward and the border cell at the trailing end slides in; cells
// ahead of the gap stay, and a line without a gap does not move.
#pragma once

#include "modes/colour/rules/ColourField.h"
#include "modes/common/Grid.h"

#include <vector>

namespace colourfield {

// Directions of a swipe, as the scene passes them.
inline constexpr int kRight = 0;
inline constexpr int kLeft = 1;
inline constexpr int kDown = 2;
inline constexpr int kUp = 3;

struct CellMove {
    BoardPoint from;
    BoardPoint to;
    int colour = kEmpty;
};

// Shifts `grid` one step in `direction` and returns the moves made, in the
// order of the sweep. The sweep along the move axis (targets) is: right
// x = 7 down to 1, left x = 1 up to 6, down y = 1 up to 6, up y = 6 down to 1;
// across it, the field's lines 1..6.
inline std::vector<CellMove> shiftField(ColourGrid& grid, int direction) {
    std::vector<CellMove> moves;
    auto step = [&](BoardPoint to, BoardPoint from) {
        if (grid(to) == kEmpty && grid(from) != kEmpty) {
            moves.push_back({from, to, grid(from)});
            grid(to) = grid(from);
            grid(from) = kEmpty;
        }
    };
    for (int across = kFieldFirst; across <= kFieldLast; ++across) {
        switch (direction) {
        case kRight:
            for (int x = kSize - 1; x >= kFieldFirst; --x) {
                step({x, across}, {x - 1, across});
            }
            break;
        case kLeft:
            for (int x = kFieldFirst; x <= kFieldLast; ++x) {
                step({x, across}, {x + 1, across});
            }
            break;
        case kDown:
            for (int y = kFieldFirst; y <= kFieldLast; ++y) {
                step({across, y}, {across, y + 1});
            }
            break;
        case kUp:
            for (int y = kFieldLast; y >= kFieldFirst; --y) {
                step({across, y}, {across, y - 1});
            }
            break;
        default:
            break;
        }
    }
    return moves;
}

} // namespace colourfield
