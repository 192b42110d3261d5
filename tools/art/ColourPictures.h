// Pictures of the colour mode: the four cells and the grid with its ring.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addColourPictures(PictureList& out);

} // namespace art
