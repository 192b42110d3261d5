// The pop mode's pictures and its card's move.
#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"
#include "tools/art/PopPictures.h"

namespace art {

namespace {

void paintPopMove(cairo_t* cr, const Lettering& font) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 62;
    constexpr double x = 48;
    constexpr double y = 56;
    // Colours by row from the top; the 1s in the middle are the group.
    const int grid[5][7] = {
        {0, 2, 3, 0, 4, 2, 3}, {3, 1, 1, 4, 0, 3, 2}, {2, 1, 0, 4, 4, 0, 1},
        {4, 1, 1, 2, 3, 1, 0}, {0, 3, 2, 2, 1, 4, 3},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 7; ++c) {
            brush.ball(grid[r][c], x + c * pitch + pitch / 2, y + r * pitch + pitch / 2, pitch - 6);
        }
    }
    // The group's outline.
    brush.roundedRect(x + pitch + 2, y + pitch + 2, pitch - 4, 3 * pitch - 4, 24);
    brush.roundedRect(x + pitch + 2, y + 3 * pitch + 2, 2 * pitch - 4, pitch - 4, 24);
    brush.roundedRect(x + pitch + 2, y + pitch + 2, 2 * pitch - 4, pitch - 4, 24);
    goldOutline(cr, 4.0);
    touchMark(cr, x + 1.5 * pitch, y + 2.5 * pitch);
    font.drawCentred(cr, "+125", 520, 340, 40, Lettering::gold());
}

} // namespace

} // namespace art

void artparts::pop(art::ModeArt& art) {
    art::addPopPictures(art.pictures);
    art.move("Pop", art::paintPopMove);
}
