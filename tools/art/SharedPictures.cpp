/*
 * Lists the backdrop, the break-up frames and two round buttons, and holds the cairo drawing for
 * the first two. Those painters run later, from lambdas; each frame's lambda carries its own index
 * by value, and the index alone decides how far the effect has progressed.
 */
#include "tools/art/SharedPictures.h"

#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"
#include "tools/art/Painters.h"

#include <cmath>
#include <string>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kEffectFrames = 7;

// A faint hexagon tessellation over a dark vertical gradient.
void paintBackdrop(cairo_t* cr, int width, int height) {
    Brush brush(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    brush.fillVertical(0, height, Palette::kBackdropTop, Palette::kBackdropBottom);
    // Drops any path left from the fill, so the rectangle cannot be stroked along with the
    // hexagons.
    cairo_new_path(cr);
    brush.glow(width * 0.2, height * 0.18, 420, {0.30, 0.22, 0.60}, 0.35);
    brush.glow(width * 0.85, height * 0.75, 460, {0.10, 0.30, 0.55}, 0.30);
    const double side = 44.0;
    // Width of a hexagon standing on a corner: about 76.2 for side 44. Rows lie 1.5 sides, or 66,
    // apart.
    const double w = std::sqrt(3.0) * side;
    cairo_set_line_width(cr, 1.5);
    // Rows and columns start at -1 and run past the far edges so the pattern has no bare border.
    // For height 1280 the last row is 20, centred at 1320.
    for (int row = -1; row * side * 1.5 < height + side; ++row) {
        for (int col = -1; col * w < width + w; ++col) {
            // Odd rows shift by half a width so the cells interlock. Row -1 has remainder -1,
            // which is why the test is against 0 and not 1.
            double cx = col * w + ((row % 2 != 0) ? w / 2.0 : 0.0);
            double cy = row * side * 1.5;
            // Without a new sub-path, the first cairo_line_to would draw a line from the previous
            // hexagon.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k) {
                double a = kPi / 6 + k * kPi / 3;
                cairo_line_to(cr, cx + side * std::cos(a), cy + side * std::sin(a));
            }
            cairo_close_path(cr);
        }
    }
    // One stroke for the whole grid keeps shared edges from doubling their faint alpha.
    cairo_set_source_rgba(cr, 0.55, 0.65, 1.0, 0.07);
    cairo_stroke(cr);
}

// Frame k of the break-up effect: a ring and sparks flying out and fading.
void paintEffectFrame(cairo_t* cr, int k) {
    Brush brush(cr);
    double c = kEffectFrame / 2.0;
    // Runs from 0 at the first frame to 1 at the last; frame 3 of 0 to 6 gives 0.5.
    double t = k / static_cast<double>(kEffectFrames - 1);
    double fade = 1.0 - 0.85 * t;
    // The glow is gone by the last frame, while fade still leaves the sparks at 0.15.
    brush.glow(c, c, 18 + 26 * t, {1.0, 0.95, 0.75}, 0.9 * (1.0 - t));
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 12 + 30 * t, 0, 2 * kPi);
    brush.setSource({1.0, 0.9, 0.55}, 0.85 * fade);
    cairo_set_line_width(cr, 6.0 * (1.0 - 0.7 * t));
    cairo_stroke(cr);
    for (int s = 0; s < 8; ++s) {
        // Eight sparks stand 45 degrees apart, and the whole set turns by 0.6 radians over the
        // effect.
        double a = s * kPi / 4 + t * 0.6;
        double d = 10 + 34 * t;
        double x = c + std::cos(a) * d;
        double y = c + std::sin(a) * d;
        double r = 7.0 * (1.0 - 0.6 * t);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - r);
        cairo_line_to(cr, x + r * 0.4, y);
        cairo_line_to(cr, x, y + r);
        cairo_line_to(cr, x - r * 0.4, y);
        cairo_close_path(cr);
        brush.setSource(Palette::kWhite, fade);
        cairo_fill(cr);
    }
}

} // namespace

void addSharedPictures(PictureList& out) {
    out.push_back({"pop/bg_game.jpg", 768, 1280,
                   [](cairo_t* cr, const Lettering&) { paintBackdrop(cr, 768, 1280); }});
    for (int k = 0; k < kEffectFrames; ++k) {
        out.push_back({"par/" + std::to_string(k + 1) + ".png", kEffectFrame, kEffectFrame,
                       [k](cairo_t* cr, const Lettering&) { paintEffectFrame(cr, k); }});
    }
    out.push_back(Painters::roundButton("newimg/button_pause.png", kRoundButton, Icon::Pause));
    out.push_back(Painters::roundButton("newimg/button_undo.png", kRoundButton, Icon::Undo));
}

} // namespace art
