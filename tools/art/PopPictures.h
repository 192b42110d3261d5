// Pictures of the pop mode: the balls (also the line mode's), the board, the
// four combo words, the cleared-board words and the level notices.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addPopPictures(PictureList& out);

} // namespace art
