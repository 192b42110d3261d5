// The block board as a value, [column][row] with row 0 at the bottom: what
// each place holds (kEmpty, a block colour 0..4 or kBomb), whether it shows,
// and a bomb's countdown. Holding and showing differ only for a bomb that
// has exploded: hidden, still a bomb, and the game is lost by then. The
// scene's rules decide on this value; its ObjectItems cells show it.
#pragma once

#include "modes/common/Grid.h"

struct BlockBoard {
    static constexpr int kSize = 10;
    static constexpr int kBomb = 5;
    static constexpr int kBombSteps = 10;

    ColourGrid content{kSize, kSize, kEmpty};
    Grid<bool> shown{kSize, kSize, false};
    Grid<int> numBomb{kSize, kSize, 0};

    // Places that hold something, shown or not: what makes a line full.
    Grid<bool> filled() const;
    // A shown block of colour 0..4, where a new bomb may go.
    bool isBlock(BoardPoint p) const;

    // A block of `colour` (0..4) or a new bomb (kBomb), shown.
    void put(BoardPoint p, int colour);
    // Empties a shown place; a hidden one is left as it is.
    void clear(BoardPoint p);
    // One countdown step of a shown bomb; true when it explodes (it then
    // hides and stays a bomb). Any other place gives false.
    bool countDown(BoardPoint p);
};
