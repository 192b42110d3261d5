// One picture the game names: its asset path, its size and how to paint it.
// A path ending in ".jpg" is written as JPEG, anything else as PNG.
#pragma once

#include <cairo.h>
#include <functional>
#include <string>
#include <vector>

namespace art {

class Lettering;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<void(cairo_t*, const Lettering&)> paint;
};

using PictureList = std::vector<Picture>;

} // namespace art
