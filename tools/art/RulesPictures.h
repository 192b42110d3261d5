// The rules cards: the card itself, the picture of each mode's move (a
// small scene of the game with the touch and where it leads), and the pause
// panel's help button that opens the card again.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addRulesPictures(PictureList& out);

} // namespace art
