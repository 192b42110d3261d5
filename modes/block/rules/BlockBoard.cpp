/*
 * Keeps a place's content, visibility and bomb count in step: put sets all three, clear resets
 * them, and countDown hides an exploded bomb but leaves its content.
 */
#include "modes/block/rules/BlockBoard.h"

Grid<bool> BlockBoard::filled() const {
    Grid<bool> out(kSize, kSize, false);
    for (int c = 0; c < kSize; ++c) {
        for (int r = 0; r < kSize; ++r) {
            out.at(c, r) = content.at(c, r) != kEmpty;
        }
    }
    return out;
}

bool BlockBoard::isBlock(BoardPoint p) const {
    return shown(p) && content(p) >= 0 && content(p) < kBomb;
}

void BlockBoard::put(BoardPoint p, int colour) {
    content(p) = colour;
    shown(p) = true;
    numBomb(p) = colour == kBomb ? kBombSteps : 0;
}

void BlockBoard::clear(BoardPoint p) {
    if (!shown(p)) {
        return;
    }
    content(p) = kEmpty;
    shown(p) = false;
    numBomb(p) = 0;
}

// A new bomb starts at 10, so nine calls give false and the tenth hides it and gives true.
bool BlockBoard::countDown(BoardPoint p) {
    if (!shown(p) || content(p) != kBomb) {
        return false;
    }
    numBomb(p) -= 1;
    if (numBomb(p) > 0) {
        return false;
    }
    shown(p) = false;
    return true;
}
