// Pictures of the block-puzzle scene: cells, bomb, board and frame, the piece
// container, cup, clock, tutorial finger and the three lose messages.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addBlockPictures(PictureList& out);

} // namespace art
