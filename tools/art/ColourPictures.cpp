/*
 * Appends the four colour cells and the board they lie on to the picture list. Each entry carries
 * a lambda that draws when it is later given a cairo context, so adding it paints nothing. The
 * board takes its positions from kColourBoard, and onRing and isCorner decide which slots are
 * large, small or left out.
 */
#include "tools/art/ColourPictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"

#include <string>

namespace art {

namespace {

// The column count also bounds the rows, so this holds for a square board; with 8 columns, last is
// 7.
bool onRing(int c, int r) {
    const int last = kColourBoard.columns - 1;
    return c == 0 || r == 0 || c == last || r == last;
}

bool isCorner(int c, int r) {
    const int last = kColourBoard.columns - 1;
    return (c == 0 || c == last) && (r == 0 || r == last);
}

// The field's slots at full size, the ring's at the half size its cells are
// drawn at; the corners hold nothing.
void paintGrid(cairo_t* cr) {
    const BoardLayout& b = kColourBoard;
    Brush brush(cr);
    double pitch = b.pitch;
    Boards::panel(cr, b, 36);
    // At a pitch of 96 with the grid starting at 0, this is a 584-pixel square from 92, 4 pixels
    // outside the 6 x 6 field.
    brush.roundedRect(b.gridLeft() + pitch - 4, b.gridTop() + pitch - 4, pitch * 6 + 8,
                      pitch * 6 + 8, 20);
    brush.setSource(Palette::kButtonRim, 0.8);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    const double field = pitch - 6.0;
    Boards::slots(cr, b, field, 14, Palette::kSlot, [](int c, int r) { return !onRing(c, r); });
    const double ring = pitch / 2.0 - 2.0;
    Boards::slots(cr, b, ring, 8, Palette::kSlot,
                  [](int c, int r) { return onRing(c, r) && !isCorner(c, r); });
}

} // namespace

void addColourPictures(PictureList& out) {
    for (int colour = 0; colour < 4; ++colour) {
        out.push_back({"color/" + std::to_string(colour + 1) + ".png", kColourCell, kColourCell,
                       [colour](cairo_t* cr, const Lettering&) {
                           Brush(cr).tile(colour, kColourCell / 2.0, kColourCell / 2.0,
                                          kColourCell);
                       }});
    }
    out.push_back({"color/map.png", kColourBoard.width, kColourBoard.height,
                   [](cairo_t* cr, const Lettering&) { paintGrid(cr); }});
}

} // namespace art
