// Pictures of the jewel mode: six jewels, the piece holder and the well.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addJewelPictures(PictureList& out);

} // namespace art
