// The line mode's pictures and its card's move.
#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/LinePictures.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"

namespace art {

namespace {

void paintLineMove(cairo_t* cr, const Lettering& font) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 60;
    constexpr double x = 60;
    constexpr double y = 50;
    slots(cr, x, y, 8, 5, pitch);
    auto at = [&](int c, int r, int colour, double scale) {
        brush.ball(colour, x + c * pitch + pitch / 2, y + r * pitch + pitch / 2,
                   (pitch - 6) * scale);
    };
    // Four in a row with a gap; the ball below rolls along the free cells.
    for (int c : {1, 2, 4, 5}) {
        at(c, 1, 4, 1.0);
    }
    at(6, 4, 4, 1.0);
    at(0, 3, 1, 1.0);
    at(5, 3, 0, 1.0);
    at(2, 4, 2, 0.45);
    brush.largeSymbol(2, x + 2.5 * pitch, y + 4.5 * pitch, (pitch - 6) * 0.45);
    // The way: (6, 4) up to (6, 3), (6, 2), left to (3, 2), up to (3, 1).
    cairo_new_path(cr);
    auto centre = [&](double c, double r) {
        return std::pair<double, double>{x + c * pitch + pitch / 2, y + r * pitch + pitch / 2};
    };
    auto [ax, ay] = centre(6, 4);
    auto [bx, by] = centre(6, 2);
    auto [cx, cy] = centre(3, 2);
    cairo_move_to(cr, ax, ay - 30);
    cairo_line_to(cr, bx, by);
    cairo_line_to(cr, cx, cy);
    const double dashes[] = {10.0, 8.0};
    cairo_set_dash(cr, dashes, 2, 0);
    goldOutline(cr, 6.0);
    cairo_set_dash(cr, nullptr, 0, 0);
    auto [tx, ty] = centre(3, 1);
    arrow(cr, cx, cy, tx, ty + 18, 10);
    touchMark(cr, ax, ay);
    font.drawCentred(cr, "5 in a row", 300, 22, 26, Lettering::gold());
}

} // namespace

} // namespace art

void artparts::line(art::ModeArt& art) {
    art::addLinePictures(art.pictures);
    art.move("Line", art::paintLineMove);
}
