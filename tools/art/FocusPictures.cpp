#include "tools/art/FocusPictures.h"

#include "tools/art/Brush.h"
#include "tools/art/Palette.h"

namespace art {

namespace {

constexpr double kLine = 7.0;
constexpr double kEdge = 3.0;

// Strokes the current path twice: the dark edge, then the gold line on it.
void strokeGold(cairo_t* cr) {
    Brush brush(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, kLine + 2 * kEdge);
    brush.setSource(Palette::kInk, 0.85);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, kLine);
    brush.setSource(Palette::kGoldTop, 1.0);
    cairo_stroke(cr);
}

// An L along the top and the left edge with a rounded bend.
void paintCorner(cairo_t* cr) {
    const double in = kLine / 2 + kEdge;
    const double end = kFocusCorner - in;
    const double bend = 12.0;
    cairo_move_to(cr, in, end);
    cairo_line_to(cr, in, in + bend);
    cairo_curve_to(cr, in, in, in, in, in + bend, in);
    cairo_line_to(cr, end, in);
    strokeGold(cr);
}

// A rounded square just inside the cell's edge over a faint light wash.
void paintCell(cairo_t* cr) {
    const double in = kLine / 2 + kEdge;
    const double side = kFocusCell - 2 * in;
    const double r = 14.0;
    cairo_new_sub_path(cr);
    cairo_arc(cr, in + side - r, in + r, r, -1.5707963, 0);
    cairo_arc(cr, in + side - r, in + side - r, r, 0, 1.5707963);
    cairo_arc(cr, in + r, in + side - r, r, 1.5707963, 3.1415927);
    cairo_arc(cr, in + r, in + r, r, 3.1415927, 4.712389);
    cairo_close_path(cr);
    Brush brush(cr);
    brush.setSource(Palette::kWhite, 0.16);
    cairo_fill_preserve(cr);
    strokeGold(cr);
}

} // namespace

void addFocusPictures(PictureList& out) {
    out.push_back({"pause/focus_ring.png", kFocusCorner, kFocusCorner,
                   [](cairo_t* cr, const Lettering&) { paintCorner(cr); }});
    out.push_back({"pause/focus_cell.png", kFocusCell, kFocusCell,
                   [](cairo_t* cr, const Lettering&) { paintCell(cr); }});
}

} // namespace art
