/*
 * Plays by exhaustive search over a snapshot: the constructor copies board and tray out of the
 * JSON, so a bot knows nothing of later moves and a new one is needed per turn. choose() tries
 * each visible slot on each cell, asking fits() first and linesCompleted() only for placements
 * that pass.
 */
#include "support/BlockBot.h"

namespace testsupport {

BlockBot::BlockBot(const nlohmann::json& state) {
    const auto& columns = state["arrItems"];
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            filled_[c][r] = columns[c][r]["visible"].get<bool>();
        }
    }
    const auto& tray = state["arrItemTouch"];
    for (int s = 0; s < 3; ++s) {
        visible_[s] = tray[s]["visible"].get<bool>();
        shape_[s] = tray[s]["indexShape"].get<int>();
        at_[s] = {tray[s]["position"][0].get<float>(), tray[s]["position"][1].get<float>()};
    }
}

std::optional<BlockMove> BlockBot::choose() const {
    std::optional<BlockMove> best;
    for (int s = 0; s < 3; ++s) {
        if (!visible_[s]) {
            continue;
        }
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                if (!fits(shape_[s], c, r)) {
                    continue;
                }
                int lines = linesCompleted(shape_[s], c, r);
                // The strict comparison keeps the earliest of equal placements; the first fit is
                // taken even with 0 lines, so an empty result means nothing fits.
                if (!best || lines > best->lines) {
                    best = BlockMove{s, c, r, lines};
                }
            }
        }
    }
    return best;
}

engine::Vec2 BlockBot::fingerFor(int column, int row) {
    return ObjectItems::convertToPointGame({static_cast<float>(column), static_cast<float>(row)}) -
           engine::Vec2(0, ObjectMoves::liftAboveFinger);
}

bool BlockBot::fits(int shape, int c, int r) const {
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (!ObjectItems::arrShape[shape][x][y]) {
                continue;
            }
            // Shape square (2, 2) is the anchor: at c = 0, x = 0 gives column -2, off the board.
            // Only filled squares are tested, so a shape's empty margin may overhang.
            int bc = c + x - 2;
            int br = r + y - 2;
            if (bc < 0 || bc > 9 || br < 0 || br > 9 || filled_[bc][br]) {
                return false;
            }
        }
    }
    return true;
}

// Needs a placement that fits() accepted, because the piece is written into the copy without a
// bounds check.
int BlockBot::linesCompleted(int shape, int c, int r) const {
    bool after[10][10];
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            after[i][j] = filled_[i][j];
        }
    }
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (ObjectItems::arrShape[shape][x][y]) {
                after[c + x - 2][r + y - 2] = true;
            }
        }
    }
    int lines = 0;
    for (int i = 0; i < 10; ++i) {
        bool column = true;
        bool row = true;
        for (int j = 0; j < 10; ++j) {
            column = column && after[i][j];
            row = row && after[j][i];
        }
        // Each bool adds 0 or 1, so completing column 4 and row 4 together counts 2.
        lines += column + row;
    }
    return lines;
}

} // namespace testsupport
