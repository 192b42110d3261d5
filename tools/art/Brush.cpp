/*
 * Draws glossy puzzle pieces, their symbols, buttons, icons and glows as vector shapes on one
 * borrowed Cairo context. The path helpers only lay down outlines, and the public painting methods
 * then fill and stroke them, usually with a gradient first, a rim next, then gloss, with the
 * symbol on top. Everything works through the context's single current path: a preserving fill or
 * stroke keeps it for the next layer, while a plain one empties it for the next shape. Colours and
 * the symbol of a piece come from Palette by the same index, so a piece and its symbol stay
 * matched. Source, line width and line join stay changed after most calls, so a caller should set
 * its own before drawing.
 */
#include "tools/art/Brush.h"

#include <cmath>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// Adds a closed subpath and leaves any path already there, so several rectangles can be filled
// together, as the pause icon does. Only the corner arcs are given; Cairo joins the end of one arc
// to the start of the next with the straight sides.
void Brush::roundedRect(double x, double y, double w, double h, double radius) const {
    // Held to half the shorter side so that opposite corners cannot overlap; a larger radius gives
    // a capsule or a circle.
    double r = std::fmin(radius, std::fmin(w, h) / 2.0);
    // Without a new subpath, Cairo would draw a line from the previous point to the first arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Brush::setSource(Rgb c, double alpha) const {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
}

// Keeps the path after filling, so the caller can stroke the same outline and must use up or clear
// the path itself. Beyond top and bottom the end colours simply continue, which lets callers pass
// slightly different bounds from the shape's own.
void Brush::fillVertical(double top, double bottom, Rgb from, Rgb to, double alpha) const {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(p, 0.0, from.r, from.g, from.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1.0, to.r, to.g, to.b, alpha);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
}

// Expects an empty path, because roundedRect would otherwise add the gloss to what is pending and
// fill both.
void Brush::highlight(double x, double y, double w, double h, double radius) const {
    // A gloss over the upper part, fading downwards.
    roundedRect(x + w * 0.08, y + h * 0.06, w * 0.84, h * 0.42, radius * 0.8);
    // The fade ends at 0.48 of the height, exactly where the gloss shape ends (0.06 + 0.42), so
    // its lower edge is invisible.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + h * 0.06, 0, y + h * 0.48);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// Layers go from back to front: body, dark rim, inner bevel, gloss, symbol. The symbol comes last
// so the gloss does not wash it out.
void Brush::tile(int index, double cx, double cy, double size) const {
    Rgb base = Palette::piece(index);
    double x = cx - size / 2.0;
    double y = cy - size / 2.0;
    double radius = size * 0.2;
    cairo_new_path(cr_);
    // The inset of 1 leaves room for half of the 2 pixel rim. At size 64 the shape runs from 1 to
    // 63 and the stroke covers 0 to 64, just filling the square.
    roundedRect(x + 1, y + 1, size - 2, size - 2, radius);
    fillVertical(y, y + size, Palette::lighter(base, 0.35), Palette::darker(base, 0.18));
    setSource(Palette::darker(base, 0.45));
    cairo_set_line_width(cr_, 2.0);
    cairo_stroke(cr_);
    // Inner bevel: a lighter line just inside the rim.
    roundedRect(x + 4, y + 4, size - 8, size - 8, radius * 0.8);
    setSource(Palette::lighter(base, 0.6), 0.5);
    cairo_set_line_width(cr_, 1.5);
    cairo_stroke(cr_);
    highlight(x + 2, y + 2, size - 4, size - 4, radius);
    symbol(index, cx, cy + size * 0.03, size * 0.26);
}

void Brush::ball(int index, double cx, double cy, double diameter) const {
    Rgb base = Palette::piece(index);
    // Leaves room for the outer half of the 2 pixel rim: a diameter of 72 gives r = 35, and the
    // rim ends at 36.
    double r = diameter / 2.0 - 1.0;
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
    // The small inner circle sits up and to the left, so the light seems to come from there. The
    // outer circle is 5% larger than the ball, so the darkest stop lies just outside the edge and
    // the rim stroke stays distinct.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05);
    Rgb light = Palette::lighter(base, 0.45);
    Rgb dark = Palette::darker(base, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0.0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, dark.r, dark.g, dark.b);
    cairo_set_source(cr_, p);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(p);
    setSource(Palette::darker(base, 0.5));
    cairo_set_line_width(cr_, 2.0);
    cairo_stroke(cr_);
    // Highlight: a small bright ellipse upper left.
    cairo_save(cr_);
    // Cairo transforms points as they are added, so a unit circle under this scale becomes an
    // ellipse, and it stays one after the restore, which does not touch the path.
    cairo_translate(cr_, cx - r * 0.32, cy - r * 0.48);
    cairo_scale(cr_, r * 0.42, r * 0.24);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr_);
    cairo_set_source_rgba(cr_, 1, 1, 1, 0.55);
    cairo_fill(cr_);
    symbol(index, cx, cy + r * 0.08, r * 0.42);
}

// Two nested octagons, the outer body and the flat table, joined by facet lines. Size 80 gives h =
// 37 and cuts of about 15.5, and the 2.5 pixel rim still ends inside the square.
void Brush::gem(int index, double cx, double cy, double size) const {
    Rgb base = Palette::piece(index);
    double h = size / 2.0 - 3.0;
    double c = h * 0.42; // cut corners of the octagon
    // Starts with a cleared path, so each call replaces the previous outline. The cut is measured
    // along the sides, from the corner of the enclosing square.
    auto octagon = [&](double half, double cut) {
        cairo_new_path(cr_);
        cairo_move_to(cr_, cx - half + cut, cy - half);
        cairo_line_to(cr_, cx + half - cut, cy - half);
        cairo_line_to(cr_, cx + half, cy - half + cut);
        cairo_line_to(cr_, cx + half, cy + half - cut);
        cairo_line_to(cr_, cx + half - cut, cy + half);
        cairo_line_to(cr_, cx - half + cut, cy + half);
        cairo_line_to(cr_, cx - half, cy + half - cut);
        cairo_line_to(cr_, cx - half, cy - half + cut);
        cairo_close_path(cr_);
    };
    octagon(h, c);
    fillVertical(cy - h, cy + h, Palette::lighter(base, 0.30), Palette::darker(base, 0.30));
    setSource(Palette::darker(base, 0.55));
    cairo_set_line_width(cr_, 2.5);
    cairo_stroke(cr_);
    // The table (flat top facet), lighter, and facet lines to the corners.
    double t = h * 0.58;
    octagon(t, t * 0.42);
    fillVertical(cy - t, cy + t, Palette::lighter(base, 0.55), Palette::lighter(base, 0.1));
    setSource(Palette::lighter(base, 0.7), 0.8);
    cairo_set_line_width(cr_, 1.5);
    cairo_stroke(cr_);
    for (int k = 0; k < 8; ++k) {
        // Angles of 22.5, 67.5 degrees and so on point roughly at the octagon's corners. In these
        // directions an octagon's side lies about 1.08 times its half size from the centre, so the
        // lines start just inside the table's edge (1.02) and stop just short of the outer one
        // (1.05).
        double a = kPi / 8 + k * kPi / 4;
        cairo_move_to(cr_, cx + std::cos(a) * t * 1.02, cy + std::sin(a) * t * 1.02);
        cairo_line_to(cr_, cx + std::cos(a) * h * 1.05, cy + std::sin(a) * h * 1.05);
    }
    setSource(Palette::lighter(base, 0.5), 0.5);
    cairo_set_line_width(cr_, 1.2);
    cairo_stroke(cr_);
    highlight(cx - h, cy - h, 2 * h, 2 * h, c);
    symbol(index, cx, cy, size * 0.2);
}

// Alternates outer and inner vertices, 2 * points in total. With y down, the start angle of -90
// degrees puts a tip at the top; five points give ten vertices 36 degrees apart. Adds to the
// current path, so the podium icon can put a star above its steps.
void Brush::star(double cx, double cy, double outer, double inner, int points) const {
    cairo_new_sub_path(cr_);
    for (int k = 0; k < 2 * points; ++k) {
        double r = (k % 2 == 0) ? outer : inner;
        double a = -kPi / 2 + k * kPi / points;
        double x = cx + std::cos(a) * r;
        double y = cy + std::sin(a) * r;
        if (k == 0) {
            cairo_move_to(cr_, x, y);
        } else {
            cairo_line_to(cr_, x, y);
        }
    }
    cairo_close_path(cr_);
}

// Replaces the current path and paints nothing, so symbol and largeSymbol can style the same
// shapes differently.
void Brush::symbolPath(Symbol s, double cx, double cy, double r) const {
    cairo_new_path(cr_);
    switch (s) {
    case Symbol::Circle:
        cairo_arc(cr_, cx, cy, r * 0.85, 0, 2 * kPi);
        break;
    case Symbol::Triangle:
        cairo_move_to(cr_, cx, cy - r);
        cairo_line_to(cr_, cx + r * 0.95, cy + r * 0.7);
        cairo_line_to(cr_, cx - r * 0.95, cy + r * 0.7);
        cairo_close_path(cr_);
        break;
    case Symbol::Square:
        roundedRect(cx - r * 0.75, cy - r * 0.75, r * 1.5, r * 1.5, r * 0.15);
        break;
    case Symbol::Diamond:
        cairo_move_to(cr_, cx, cy - r);
        cairo_line_to(cr_, cx + r * 0.8, cy);
        cairo_line_to(cr_, cx, cy + r);
        cairo_line_to(cr_, cx - r * 0.8, cy);
        cairo_close_path(cr_);
        break;
    case Symbol::Star:
        // A five-pointed star reaches r upwards but only about 0.81 r downwards; the shift of 0.08
        // r makes that 0.92 and 0.89, so it looks centred.
        star(cx, cy + r * 0.08, r, r * 0.45, 5);
        break;
    case Symbol::Cross: {
        double a = r * 0.32;
        cairo_move_to(cr_, cx - a, cy - r);
        cairo_line_to(cr_, cx + a, cy - r);
        cairo_line_to(cr_, cx + a, cy - a);
        cairo_line_to(cr_, cx + r, cy - a);
        cairo_line_to(cr_, cx + r, cy + a);
        cairo_line_to(cr_, cx + a, cy + a);
        cairo_line_to(cr_, cx + a, cy + r);
        cairo_line_to(cr_, cx - a, cy + r);
        cairo_line_to(cr_, cx - a, cy + a);
        cairo_line_to(cr_, cx - r, cy + a);
        cairo_line_to(cr_, cx - r, cy - a);
        cairo_line_to(cr_, cx - a, cy - a);
        cairo_close_path(cr_);
        break;
    }
    }
}

// The stroke goes first and the fill covers its inner half, so about half the line width shows as
// outline. The minimum width of 2 takes over below a radius of about 7.
void Brush::symbol(int index, double cx, double cy, double radius) const {
    Rgb base = Palette::piece(index);
    symbolPath(Palette::symbol(index), cx, cy, radius);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    setSource(Palette::darker(base, 0.6), 0.85);
    cairo_set_line_width(cr_, std::fmax(2.0, radius * 0.28));
    cairo_stroke_preserve(cr_);
    setSource(Palette::lighter(base, 0.82), 0.95);
    cairo_fill(cr_);
}

void Brush::largeSymbol(int index, double cx, double cy, double diameter) const {
    const Symbol shape = Palette::symbol(index);
    const double radius = diameter * kLargeSymbolShare / 2.0;
    symbolPath(shape, cx, cy, radius);
    if (shape == Symbol::Circle) {
        // Shrunk, a filled disc and a square look alike; a ring does not.
        cairo_new_sub_path(cr_);
        // Running against the disc's direction makes the windings cancel, so the default winding
        // rule leaves a hole. The stroke follows this inner circle too and gives the hole its own
        // dark rim.
        cairo_arc_negative(cr_, cx, cy, radius * 0.38, 0, -2 * kPi);
    }
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    setSource(Palette::kInk);
    cairo_set_line_width(cr_, diameter * 0.11);
    cairo_stroke_preserve(cr_);
    setSource(Palette::lighter(Palette::piece(index), 0.9));
    cairo_fill(cr_);
}

void Brush::button(double x, double y, double w, double h) const {
    // The cap takes effect above a height of 87.5: a button 100 high would get 32 and gets 28.
    double radius = std::fmin(h * 0.32, 28.0);
    // Shadow under the button.
    roundedRect(x + 2, y + 5, w - 4, h - 6, radius);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.4);
    cairo_fill(cr_);
    // The body ends 4 pixels above the shadow's bottom edge; half of the 3 pixel rim covers 1.5 of
    // them, leaving a 2.5 pixel strip of shadow.
    roundedRect(x + 2, y + 2, w - 4, h - 7, radius);
    fillVertical(y, y + h - 5, Palette::kButtonTop, Palette::kButtonBottom);
    setSource(Palette::kButtonRim);
    cairo_set_line_width(cr_, 3.0);
    cairo_stroke(cr_);
    highlight(x + 4, y + 4, w - 8, h - 12, radius);
}

// Shadow and body are the same circle moved down 2 and up 1. For a diameter of 96, r is 45 and the
// rim reaches 47.5 above the centre, inside the 48 available.
void Brush::roundButton(double cx, double cy, double diameter) const {
    double r = diameter / 2.0 - 3.0;
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy + 2, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr_, 0, 0, 0, 0.4);
    cairo_fill(cr_);
    cairo_arc(cr_, cx, cy - 1, r, 0, 2 * kPi);
    fillVertical(cy - r, cy + r, Palette::kButtonTop, Palette::kButtonBottom);
    setSource(Palette::kButtonRim);
    cairo_set_line_width(cr_, 3.0);
    cairo_stroke(cr_);
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy - r * 0.45);
    cairo_scale(cr_, r * 0.7, r * 0.38);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
    // The scale must be undone before the gradient is set, because Cairo fixes a pattern to the
    // transformation in force at cairo_set_source.
    cairo_restore(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r * 0.85, 0, cy - r * 0.05);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr_, p);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

// Gathers the parts of an icon into one path, scaled by h, half the nominal size, so that icon can
// outline and fill them together. Parts may overlap, as the note stems and heads do: they run in
// the same direction, and the winding rule fills them as one.
void Brush::iconPath(Icon which, double cx, double cy, double s) const {
    double h = s / 2.0;
    cairo_new_path(cr_);
    switch (which) {
    case Icon::Pause:
        roundedRect(cx - h * 0.62, cy - h * 0.8, h * 0.44, h * 1.6, h * 0.1);
        roundedRect(cx + h * 0.18, cy - h * 0.8, h * 0.44, h * 1.6, h * 0.1);
        break;
    case Icon::Play:
        cairo_move_to(cr_, cx - h * 0.55, cy - h * 0.8);
        cairo_line_to(cr_, cx + h * 0.8, cy);
        cairo_line_to(cr_, cx - h * 0.55, cy + h * 0.8);
        cairo_close_path(cr_);
        break;
    case Icon::Undo:
    case Icon::Replay: {
        // An arc with an arrow head: a thick ring segment built as one path.
        bool undo = which == Icon::Undo;
        double ro = h * 0.85;
        double ri = h * 0.52;
        // Angles grow clockwise on screen. Undo sweeps 234 degrees through the bottom and ends at
        // the upper left; replay sweeps 288 degrees, leaves its gap at the right and ends at the
        // upper right.
        double a0 = undo ? -kPi * 0.15 : kPi * 0.25;
        double a1 = undo ? kPi * 1.15 : kPi * 1.85;
        cairo_arc(cr_, cx, cy + (undo ? h * 0.15 : 0), ro, a0, a1);
        double endX = cx + std::cos(a1) * (ro + ri) / 2.0;
        double endY = cy + (undo ? h * 0.15 : 0) + std::sin(a1) * (ro + ri) / 2.0;
        // Tracing the inner radius back from a1 to a0 turns two arcs into a closed band.
        cairo_arc_negative(cr_, cx, cy + (undo ? h * 0.15 : 0), ri, a1, a0);
        cairo_close_path(cr_);
        // Arrow head at the end of the arc, pointing along it.
        double tx = -std::sin(a1);
        double ty = std::cos(a1);
        double nx = std::cos(a1);
        double ny = std::sin(a1);
        double w = (ro - ri) * 1.15;
        cairo_move_to(cr_, endX + nx * w, endY + ny * w);
        cairo_line_to(cr_, endX + tx * w * 1.3, endY + ty * w * 1.3);
        cairo_line_to(cr_, endX - nx * w, endY - ny * w);
        cairo_close_path(cr_);
        break;
    }
    case Icon::MusicOn:
    case Icon::MusicOff:
        // Two eighth notes joined by a beam.
        cairo_save(cr_);
        cairo_translate(cr_, cx - h * 0.5, cy + h * 0.55);
        cairo_scale(cr_, h * 0.3, h * 0.22);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr_);
        cairo_save(cr_);
        cairo_translate(cr_, cx + h * 0.5, cy + h * 0.4);
        cairo_scale(cr_, h * 0.3, h * 0.22);
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr_);
        cairo_new_sub_path(cr_);
        // Each stem overlaps the right edge of its note head, and the beam below follows the two
        // stem tops, so the joints show no seam once filled.
        cairo_rectangle(cr_, cx - h * 0.3, cy - h * 0.7, h * 0.14, h * 1.25);
        cairo_new_sub_path(cr_);
        cairo_rectangle(cr_, cx + h * 0.7, cy - h * 0.85, h * 0.14, h * 1.25);
        cairo_new_sub_path(cr_);
        cairo_move_to(cr_, cx - h * 0.3, cy - h * 0.7);
        cairo_line_to(cr_, cx + h * 0.84, cy - h * 0.85);
        cairo_line_to(cr_, cx + h * 0.84, cy - h * 0.55);
        cairo_line_to(cr_, cx - h * 0.3, cy - h * 0.4);
        cairo_close_path(cr_);
        break;
    case Icon::Ranking:
        // A podium of three steps.
        cairo_rectangle(cr_, cx - h * 0.3, cy - h * 0.55, h * 0.6, h * 1.35);
        cairo_new_sub_path(cr_);
        cairo_rectangle(cr_, cx - h * 0.9, cy - h * 0.1, h * 0.56, h * 0.9);
        cairo_new_sub_path(cr_);
        cairo_rectangle(cr_, cx + h * 0.34, cy + h * 0.15, h * 0.56, h * 0.65);
        star(cx, cy - h * 0.82, h * 0.28, h * 0.12, 5);
        break;
    case Icon::Store:
        // Four squares, more games.
        for (int k = 0; k < 4; ++k) {
            // k % 2 picks the column and k / 2 the row, so k = 2 is the lower left square. Offsets
            // of -0.8 and 0.08 with a side of 0.72 leave a gap of 0.16 h, centred on the icon.
            double x = cx + ((k % 2 == 0) ? -h * 0.8 : h * 0.08);
            double y = cy + ((k / 2 == 0) ? -h * 0.8 : h * 0.08);
            roundedRect(x, y, h * 0.72, h * 0.72, h * 0.16);
        }
        break;
    case Icon::Rate:
        star(cx, cy + h * 0.06, h * 0.95, h * 0.42, 5);
        break;
    case Icon::Home:
        cairo_move_to(cr_, cx, cy - h * 0.85);
        cairo_line_to(cr_, cx + h * 0.9, cy - h * 0.05);
        cairo_line_to(cr_, cx + h * 0.62, cy - h * 0.05);
        cairo_line_to(cr_, cx + h * 0.62, cy + h * 0.8);
        cairo_line_to(cr_, cx + h * 0.18, cy + h * 0.8);
        cairo_line_to(cr_, cx + h * 0.18, cy + h * 0.3);
        cairo_line_to(cr_, cx - h * 0.18, cy + h * 0.3);
        cairo_line_to(cr_, cx - h * 0.18, cy + h * 0.8);
        cairo_line_to(cr_, cx - h * 0.62, cy + h * 0.8);
        cairo_line_to(cr_, cx - h * 0.62, cy - h * 0.05);
        cairo_line_to(cr_, cx - h * 0.9, cy - h * 0.05);
        cairo_close_path(cr_);
        break;
    case Icon::Exit: {
        // The power symbol: an open ring and a bar.
        double ro = h * 0.8;
        double ri = h * 0.55;
        // The ring runs 295 degrees and leaves its opening centred at the top, where the bar
        // passes through.
        cairo_arc(cr_, cx, cy + h * 0.08, ro, -kPi * 0.32, kPi * 1.32);
        cairo_arc_negative(cr_, cx, cy + h * 0.08, ri, kPi * 1.32, -kPi * 0.32);
        cairo_close_path(cr_);
        roundedRect(cx - h * 0.12, cy - h * 0.95, h * 0.24, h * 0.95, h * 0.1);
        break;
    }
    case Icon::Clock:
        cairo_arc(cr_, cx, cy, h * 0.9, 0, 2 * kPi);
        break;
    }
}

// Saves and restores the context, so the fill rule, join, cap, width and colour set here do not
// leak to the caller. The slash and the clock hands are drawn after the white fill, since they are
// open lines that must lie on top of it.
void Brush::icon(Icon which, double cx, double cy, double size) const {
    cairo_save(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    iconPath(which, cx, cy, size);
    setSource(Palette::kInk, 0.9);
    cairo_set_line_width(cr_, std::fmax(3.0, size * 0.08));
    cairo_stroke_preserve(cr_);
    setSource(Palette::kWhite);
    cairo_fill(cr_);
    double h = size / 2.0;
    if (which == Icon::MusicOff) {
        cairo_move_to(cr_, cx - h * 0.9, cy - h * 0.9);
        cairo_line_to(cr_, cx + h * 0.9, cy + h * 0.9);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        setSource(Palette::kInk);
        // The wide ink line stays visible on both sides of the narrower red one: at size 60 they
        // are 12 and 6.6 wide, leaving 2.7 pixels of dark edge each side.
        cairo_set_line_width(cr_, size * 0.2);
        cairo_stroke_preserve(cr_);
        setSource(Palette::kDanger);
        cairo_set_line_width(cr_, size * 0.11);
        cairo_stroke(cr_);
    }
    if (which == Icon::Clock) {
        cairo_move_to(cr_, cx, cy);
        cairo_line_to(cr_, cx, cy - h * 0.6);
        cairo_move_to(cr_, cx, cy);
        cairo_line_to(cr_, cx + h * 0.45, cy + h * 0.1);
        cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
        setSource(Palette::kInk);
        cairo_set_line_width(cr_, size * 0.1);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

// Both stops use the same colour and only alpha falls, reaching zero exactly at the circle's edge,
// so no rim shows. Any pending path is discarded, and the path is empty afterwards.
void Brush::glow(double cx, double cy, double radius, Rgb c, double alpha) const {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr_, p);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr_);
    cairo_pattern_destroy(p);
}

} // namespace art
