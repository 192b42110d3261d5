// The lights mode's card's move: it draws the pop mode's first ball as its
// light, so it has no pictures of its own.
#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"

namespace art {

namespace {

// A board of 5 x 5 slots, some lit; the tapped cell and its four
// neighbours ringed in gold, and what the tap scores: the four dark ones
// it turns on.
void paintLightsMove(cairo_t* cr, const Lettering& font) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 64;
    constexpr double x = 60;
    constexpr double y = 40;
    slots(cr, x, y, 5, 5, pitch);
    // Lit cells by row from the top: 1 lit.
    const int lit[5][5] = {
        {1, 0, 0, 1, 1}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 1, 1}, {1, 1, 0, 0, 1},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            if (lit[r][c] != 0) {
                brush.ball(0, x + c * pitch + pitch / 2, y + r * pitch + pitch / 2, pitch - 8);
            }
        }
    }
    // The cross of the tap at (2, 2): the middle and its four neighbours.
    const int cross[5][2] = {{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}};
    for (const auto& [c, r] : cross) {
        brush.roundedRect(x + c * pitch + 2, y + r * pitch + 2, pitch - 4, pitch - 4, 12);
    }
    goldOutline(cr, 4.0);
    touchMark(cr, x + 2.5 * pitch, y + 2.5 * pitch);
    font.drawCentred(cr, "+4", 490, 200, 56, Lettering::gold());
}

} // namespace

} // namespace art

void artparts::lights(art::ModeArt& art) {
    art.move("Lights", art::paintLightsMove);
}
