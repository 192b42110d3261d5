/*
 * Paints the block-puzzle pictures with Cairo and registers them for output. addBlockPictures
 * appends entries to a list, pairing an output path and pixel size with a callback, so nothing is
 * drawn until a callback runs with a context of that size. The paint functions work in picture
 * pixels with y down and scale their shapes from shared geometry constants. They layer from back
 * to front, so the order of fills and strokes decides what stays visible.
 */
#include "tools/art/BlockPictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"
#include "tools/art/Lettering.h"
#include "tools/art/Painters.h"

#include <cmath>
#include <string>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Six pixels less than the pitch, so slots whose centres lie one pitch apart keep a 6-pixel gap.
constexpr double kSlotSize = kBlockPitch - 6.0;

// The panel covers the whole picture, so it has to go down before the slots.
void paintBoard(cairo_t* cr) {
    Boards::panel(cr, kBlockBoard, 22);
    Boards::slots(cr, kBlockBoard, kSlotSize, 9, Palette::kSlot);
}

void paintFrame(cairo_t* cr) {
    Brush brush(cr);
    const BoardLayout& f = kBlockFrame;
    // A line is centred on its path, so the 2-pixel inset lets the 4-pixel rim end exactly at the
    // picture's edge.
    brush.roundedRect(2, 2, f.width - 4, f.height - 4, 40);
    brush.fillVertical(0, f.height, Palette::kButtonTop, Palette::kButtonBottom);
    brush.setSource(Palette::kButtonRim);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    // The dark opening reaches 4 pixels past the board on the left and right. With a frame 500
    // wide and a board 460 wide, inset is 16 and the opening 468 wide.
    double inset = (f.width - kBlockBoard.width) / 2.0 - 4.0;
    brush.roundedRect(inset, inset, f.width - 2 * inset, f.height - 2 * inset, 26);
    brush.setSource(Palette::kInk, 0.9);
    cairo_fill(cr);
}

void paintBomb(cairo_t* cr) {
    Brush brush(cr);
    const double s = kBlockCell;
    // The countdown label is centred at kBombLabel in the cell (y up), so
    // the body keeps clear of it and a dark badge sits under it.
    Point badge{kBombLabel.x, s - kBombLabel.y};
    // With s = 100 the body spans x 10 to 74 and y 14 to 78, which leaves the upper right corner
    // to the fuse.
    double bx = s * 0.42;
    double by = s * 0.46;
    double r = s * 0.32;
    cairo_new_path(cr);
    cairo_arc(cr, bx, by, r, 0, 2 * kPi);
    // The inner circle sits up and to the left of the centre, which shades the flat disc like a
    // lit sphere.
    cairo_pattern_t* p = cairo_pattern_create_radial(bx - r * 0.4, by - r * 0.4, 1, bx, by, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.58, 0.70);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.10, 0.11, 0.18);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    brush.setSource(Palette::kDanger);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    // Fuse and spark.
    cairo_move_to(cr, bx + r * 0.55, by - r * 0.75);
    // The curve ends at (0.86, 0.14) of the cell, the same point where the spark's glow is
    // centred; move both together.
    cairo_curve_to(cr, bx + r * 0.9, by - r * 1.25, s * 0.78, s * 0.08, s * 0.86, s * 0.14);
    brush.setSource({0.85, 0.70, 0.45});
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    brush.glow(s * 0.86, s * 0.14, 9, {1.0, 0.8, 0.2}, 1.0);
    cairo_new_path(cr);
    // Drawn last so that the badge covers any part of the body beneath it.
    cairo_arc(cr, badge.x, badge.y, 14, 0, 2 * kPi);
    brush.setSource(Palette::kDanger);
    cairo_fill_preserve(cr);
    brush.setSource(Palette::kWhite);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// Bowl, stem and handles form one path that is stroked before it is filled. The fill hides the
// inner half of the 4-pixel line, so 2 pixels of outline remain outside the shape.
void paintCup(cairo_t* cr) {
    Brush brush(cr);
    const double s = kCup;
    cairo_new_path(cr);
    // Bowl.
    cairo_move_to(cr, s * 0.22, s * 0.14);
    cairo_line_to(cr, s * 0.78, s * 0.14);
    cairo_curve_to(cr, s * 0.78, s * 0.50, s * 0.66, s * 0.62, s * 0.56, s * 0.64);
    cairo_line_to(cr, s * 0.56, s * 0.76);
    cairo_line_to(cr, s * 0.70, s * 0.80);
    cairo_line_to(cr, s * 0.70, s * 0.90);
    cairo_line_to(cr, s * 0.30, s * 0.90);
    cairo_line_to(cr, s * 0.30, s * 0.80);
    cairo_line_to(cr, s * 0.44, s * 0.76);
    cairo_line_to(cr, s * 0.44, s * 0.64);
    cairo_curve_to(cr, s * 0.34, s * 0.62, s * 0.22, s * 0.50, s * 0.22, s * 0.14);
    cairo_close_path(cr);
    // Handles.
    cairo_new_sub_path(cr);
    // The outer arc runs from bottom to top and the inner arc returns, giving a half ring 0.06 * s
    // thick.
    cairo_arc(cr, s * 0.22, s * 0.32, s * 0.13, kPi * 0.5, kPi * 1.5);
    cairo_arc_negative(cr, s * 0.22, s * 0.32, s * 0.07, kPi * 1.5, kPi * 0.5);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // With y down, angles grow clockwise on screen. The right handle therefore needs the negative
    // arc to pass through 0, the right-hand side.
    cairo_arc_negative(cr, s * 0.78, s * 0.32, s * 0.13, kPi * 0.5, -kPi * 0.5);
    cairo_arc(cr, s * 0.78, s * 0.32, s * 0.07, -kPi * 0.5, kPi * 0.5);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    brush.setSource({0.35, 0.18, 0.02});
    cairo_set_line_width(cr, 4.0);
    cairo_stroke_preserve(cr);
    brush.fillVertical(s * 0.1, s * 0.9, Palette::kGoldTop, Palette::kGoldBottom);
    cairo_new_path(cr);
    brush.symbolPath(Symbol::Star, s * 0.5, s * 0.34, s * 0.12);
    brush.setSource(Palette::kWhite, 0.9);
    cairo_fill(cr);
}

void paintClock(cairo_t* cr) {
    Brush brush(cr);
    const double s = kClockIcon;
    cairo_new_path(cr);
    // The margin of 0.04 * s must hold half of the 3-pixel line, so the icon needs a size of at
    // least 38.
    cairo_arc(cr, s / 2, s / 2, s * 0.46, 0, 2 * kPi);
    brush.fillVertical(0, s, Palette::kGoldTop, Palette::kGoldBottom);
    brush.setSource(Palette::kInk);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    // The icon's face has a radius of 0.315 * s, so a gold ring stays visible around it.
    brush.icon(Icon::Clock, s / 2, s / 2, s * 0.7);
}

// A hand pointing down to the left: the picture is placed by its lower-left
// corner, so that is where the fingertip is.
void paintFinger(cairo_t* cr) {
    Brush brush(cr);
    cairo_save(cr);
    // The origin moves to the fingertip and the axes turn 45 degrees clockwise, so negative y runs
    // up and to the right. The finger's base at (0, -80) lands near (65, 75).
    cairo_translate(cr, 8, 132);
    cairo_rotate(cr, kPi / 4);
    cairo_new_path(cr);
    brush.roundedRect(-10, -80, 20, 80, 10);  // index finger, tip at the origin
    brush.roundedRect(-30, -134, 60, 64, 20); // fist
    brush.roundedRect(14, -106, 30, 16, 8);   // thumb
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    brush.setSource(Palette::kInk);
    cairo_set_line_width(cr, 6.0);
    // Stroking before filling lets the fill cover the lines where finger, thumb and fist overlap,
    // leaving one joined silhouette.
    cairo_stroke_preserve(cr);
    // Under the even-odd rule those overlaps would turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    brush.fillVertical(-134, 0, Palette::kWhite, {0.85, 0.88, 0.96});
    // The folded fingers across the fist.
    cairo_new_path(cr);
    for (double y : {-86.0, -100.0, -114.0}) {
        cairo_move_to(cr, 2, y);
        cairo_line_to(cr, 24, y);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    brush.setSource(Palette::kInk, 0.6);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

} // namespace

void addBlockPictures(PictureList& out) {
    for (int colour = 0; colour < 6; ++colour) {
        // Colour 0 becomes newimg/1.png and colour 5 newimg/6.png. The callback captures the
        // colour by value because it outlives the loop variable.
        out.push_back({"newimg/" + std::to_string(colour + 1) + ".png", kBlockCell, kBlockCell,
                       [colour](cairo_t* cr, const Lettering&) {
                           Brush(cr).tile(colour, kBlockCell / 2.0, kBlockCell / 2.0, kBlockCell);
                       }});
    }
    out.push_back({"newimg/bomb.png", kBlockCell, kBlockCell,
                   [](cairo_t* cr, const Lettering&) { paintBomb(cr); }});
    out.push_back({"newimg/map.png", kBlockBoard.width, kBlockBoard.height,
                   [](cairo_t* cr, const Lettering&) { paintBoard(cr); }});
    out.push_back({"newimg/net.png", kBlockFrame.width, kBlockFrame.height,
                   [](cairo_t* cr, const Lettering&) { paintFrame(cr); }});
    // The piece container shows nothing itself; only its size matters.
    out.push_back(
        {"img/b.png", kPieceContainer, kPieceContainer, [](cairo_t*, const Lettering&) {}});
    out.push_back(
        {"newimg/cup.png", kCup, kCup, [](cairo_t* cr, const Lettering&) { paintCup(cr); }});
    out.push_back({"newimg/icon_time.png", kClockIcon, kClockIcon,
                   [](cairo_t* cr, const Lettering&) { paintClock(cr); }});
    // The size is tied to the fixed coordinates in paintFinger, whose tip is at (8, 132).
    out.push_back(
        {"img/finger.png", 120, 140, [](cairo_t* cr, const Lettering&) { paintFinger(cr); }});
    out.push_back(Painters::banner("img/text_outofmove.png", kBannerWidth, kBannerHeight,
                                   "Out of moves", Lettering::gold()));
    out.push_back(Painters::banner("img/text_outoftime.png", kBannerWidth, kBannerHeight,
                                   "Time's up", Lettering::gold()));
    out.push_back(Painters::banner("img/text_explosion.png", kBannerWidth, kBannerHeight,
                                   "Explosion",
                                   {{1.0, 0.85, 0.55}, Palette::kDanger, Palette::kInk, 5.0, 4.0}));
}

} // namespace art
