// Pictures of the main menu: the logo, one icon per mode, four buttons.
#pragma once

#include "tools/art/Picture.h"

namespace art {

void addMenuPictures(PictureList& out);

} // namespace art
