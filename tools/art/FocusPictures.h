// The keyboard's cursor: a corner of the focus ring drawn around buttons
// (the top-left one; the game turns it for the other three) and the mark of
// the board cell under the cursor, drawn at 100 pixels and scaled to each
// board's pitch. Both read on the dark backdrop and on bright pieces alike:
// a gold line with a dark edge.
#pragma once

#include "tools/art/Picture.h"

namespace art {

inline constexpr int kFocusCorner = 40;
inline constexpr int kFocusCell = 100;

void addFocusPictures(PictureList& out);

} // namespace art
