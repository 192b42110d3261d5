// Pictures every mode scene shows: the backdrop, the break-up frames, the
// round pause and undo buttons.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addSharedPictures(PictureList& out);

} // namespace art
