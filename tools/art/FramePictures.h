// Pictures of the pause panel and the game-over overlay.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addFramePictures(PictureList& out);

} // namespace art
