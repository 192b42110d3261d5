// Turns any SDL surface into the engine's PixelImage: straight RGBA, 4 bytes
// a pixel, rows from the top, no row padding. Used by image decoding and text.
#pragma once

#include "engine/core/Platform.h"

struct SDL_Surface;

namespace backend {

// False (and `out` untouched) when the surface is null or cannot be converted.
bool surfaceToPixelImage(SDL_Surface* surface, engine::PixelImage& out);

} // namespace backend
