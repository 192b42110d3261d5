#include "tools/art/LinePictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"

#include <string>

namespace art {

namespace {

// A small ball is shown at 0.4 to 0.5 of the ball's size; its own symbol is
// then a few pixels across. This one is drawn over it.
void paintLargeSymbol(cairo_t* cr, int index) {
    Brush(cr).largeSymbol(index, kPopCell / 2.0, kPopCell / 2.0, kPopCell);
}

} // namespace

void addLinePictures(PictureList& out) {
    for (int i = 0; i < Palette::kColours; ++i) {
        out.push_back({"line/symbol" + std::to_string(i + 1) + ".png", kPopCell, kPopCell,
                       [i](cairo_t* cr, const Lettering&) { paintLargeSymbol(cr, i); }});
    }
    out.push_back(
        {"line/map3.png", kLineBoard.width, kLineBoard.height, [](cairo_t* cr, const Lettering&) {
             Boards::panel(cr, kLineBoard, 26);
             Boards::slots(cr, kLineBoard, kLinePitch - 6.0, 14, Palette::kSlot);
         }});
}

} // namespace art
