/*
 * Appends six jewels, the frame for the falling piece and the well to the picture list, as lambdas
 * that draw when they are run. The well is built in layers, each covering the last: panel, red
 * tint, slots, dashed line and floor. Its coordinates come from kJewelWell, where y runs down in
 * the picture, so the highest row number has the smallest y.
 */
#include "tools/art/JewelPictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"

#include <string>

namespace art {

namespace {

// A faint rounded outline around the three places, so the falling piece
// reads as one.
void paintHolder(cairo_t* cr) {
    Brush brush(cr);
    // The inset of 2 keeps the 3-pixel line inside the picture, as half of it, 1.5, falls outside
    // the path.
    brush.roundedRect(2, 2, kJewelHolderWidth - 4, kJewelHolderHeight - 4, 16);
    brush.setSource(Palette::kWhite, 0.12);
    cairo_fill_preserve(cr);
    brush.setSource(Palette::kButtonRim, 0.7);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// The well: walls and floor around rows 0 to 8, and row 9 in red under a
// dashed line, because a jewel left there ends the game.
void paintWell(cairo_t* cr) {
    const BoardLayout& w = kJewelWell;
    Brush brush(cr);
    Boards::panel(cr, w, 24);
    const double pitch = w.pitch;
    // Row 9 is centred at y = 40, so the tinted band runs from 0 to 80.
    const double dangerTop = w.slotCentre(0, kJewelDangerRow).y - pitch / 2.0;
    const double dangerBottom = dangerTop + pitch;
    cairo_rectangle(cr, w.gridLeft(), dangerTop, w.gridWidth(), pitch);
    brush.setSource(Palette::kDanger, 0.22);
    cairo_fill(cr);
    // This filter and the next are opposites, so no slot is painted twice.
    Boards::slots(cr, w, pitch - 6.0, 12, Palette::kSlot,
                  [](int, int r) { return r != kJewelDangerRow; });
    Boards::slots(cr, w, pitch - 6.0, 12, Palette::darker(Palette::kDanger, 0.45),
                  [](int, int r) { return r == kJewelDangerRow; });
    const double dashes[] = {18.0, 10.0};
    cairo_set_dash(cr, dashes, 2, 0);
    // Slots are 6 pixels short of the pitch, leaving a gap from 77 to 83 here; the 4-pixel line
    // covers 78 to 82 and touches neither row.
    cairo_move_to(cr, 8, dangerBottom);
    cairo_line_to(cr, w.width - 8, dangerBottom);
    brush.setSource(Palette::kDanger);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    // The dash pattern stays in the context until reset and would break up later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
    // The floor below row 0.
    const double floor = w.slotCentre(0, 0).y + pitch / 2.0 + 4;
    brush.roundedRect(8, floor, w.width - 16, 14, 7);
    brush.fillVertical(floor, floor + 14, Palette::kButtonTop, Palette::kButtonBottom);
    cairo_new_path(cr);
}

} // namespace

void addJewelPictures(PictureList& out) {
    for (int colour = 0; colour < 6; ++colour) {
        out.push_back({"jewelry/" + std::to_string(colour + 1) + ".png", kJewel, kJewel,
                       [colour](cairo_t* cr, const Lettering&) {
                           Brush(cr).gem(colour, kJewel / 2.0, kJewel / 2.0, kJewel);
                       }});
    }
    out.push_back({"jewelry/a.png", kJewelHolderWidth, kJewelHolderHeight,
                   [](cairo_t* cr, const Lettering&) { paintHolder(cr); }});
    out.push_back({"jewelry/m_j.png", kJewelWell.width, kJewelWell.height,
                   [](cairo_t* cr, const Lettering&) { paintWell(cr); }});
}

} // namespace art
