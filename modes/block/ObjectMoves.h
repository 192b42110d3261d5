// The tray pieces of the block board. For now only the class-wide image
// theme lives here (the row of ObjectItems::arrFileItems a piece shows,
// set to 0 by the scene); the piece itself is added with the tray.
#pragma once

class ObjectMoves {
public:
    static int varScreen;
};
