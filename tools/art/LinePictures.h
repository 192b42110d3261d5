// The line mode's board (its balls are the pop mode's pictures) and the
// large symbols its small balls wear.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addLinePictures(PictureList& out);

} // namespace art
