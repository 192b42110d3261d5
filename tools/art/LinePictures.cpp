/*
 * Appends the line mode's board, a panel with a 74-pixel slot on each 80-pixel cell, painted when
 * the entry's lambda runs.
 */
#include "tools/art/LinePictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Geometry.h"

namespace art {

void addLinePictures(PictureList& out) {
    out.push_back(
        {"line/map3.png", kLineBoard.width, kLineBoard.height, [](cairo_t* cr, const Lettering&) {
             Boards::panel(cr, kLineBoard, 26);
             Boards::slots(cr, kLineBoard, kLinePitch - 6.0, 14, Palette::kSlot);
         }});
}

} // namespace art
