// The effect pictures: the particle sprites, drawn white so each effect tints
// them, and the parts of the bomb explosion, drawn in their own colours. Each
// painter fills a box of w x h pixels with its top-left corner at the origin.
#pragma once

#include <cairo.h>
#include <string>
#include <vector>

namespace fx {

using Painter = void (*)(cairo_t* cr, double w, double h);

struct FxPicture {
    std::string name; // the asset name, or the atlas region name
    int width;
    int height;
    Painter paint;
};

// The pictures that are files of their own.
const std::vector<FxPicture>& particleSprites();
// The painter of an atlas region by its name; null for an unknown one.
Painter regionPainter(const std::string& region);

} // namespace fx
