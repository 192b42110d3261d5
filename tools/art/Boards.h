// Board pictures: a dark panel with one flat slot under every cell centre.
// The slots are flat so their edges, and so their centres, can be checked.
#pragma once

#include "tools/art/Geometry.h"
#include "tools/art/Palette.h"

#include <cairo.h>
#include <functional>

namespace art {

class Boards {
public:
    // The whole picture as a rounded dark panel.
    static void panel(cairo_t* cr, const BoardLayout& board, double radius);
    // A slot of `size` x `size` with corner `radius` (size / 2 for round
    // slots) under each cell that `wanted` accepts (all when empty).
    static void slots(cairo_t* cr, const BoardLayout& board, double size, double radius, Rgb colour,
                      const std::function<bool(int, int)>& wanted = {});
};

} // namespace art
