#include "tools/art/LinePictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"

#include <string>

namespace art {

namespace {

// A small ball is shown at 0.4 to 0.5 of the ball's size; its own symbol is
// then a few pixels across. This one, drawn over it, fills most of the ball
// with a thick dark outline and a light inside, so it reads by shape and
// by lightness whatever colours the player can tell apart.
void paintLargeSymbol(cairo_t* cr, int index) {
    Brush brush(cr);
    const double c = kPopCell / 2.0;
    const double radius = kPopCell * kLargeSymbolShare / 2.0;
    brush.symbolPath(Palette::symbol(index), c, c, radius);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    brush.setSource(Palette::kInk);
    cairo_set_line_width(cr, kPopCell * 0.11);
    cairo_stroke_preserve(cr);
    brush.setSource(Palette::lighter(Palette::piece(index), 0.9));
    cairo_fill(cr);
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
