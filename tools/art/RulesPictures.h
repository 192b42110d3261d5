// The rules cards: the card itself, the picture of each mode's move (a
// small scene of the game with the touch and where it leads), and the pause
// panel's help button that opens the card again. A row of the table of
// modes without its move picture (ModeArt.h) throws: the art is not drawn.
#pragma once

#include "tools/art/ModeArt.h"
#include "tools/art/Picture.h"

namespace art {

void addRulesPictures(PictureList& out, const ModeArt& art);

} // namespace art
