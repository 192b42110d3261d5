// The jewel mode's pictures and its card's move.
#include "tools/art/Brush.h"
#include "tools/art/JewelPictures.h"
#include "tools/art/Lettering.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"

namespace art {

namespace {

void paintJewelMove(cairo_t* cr, const Lettering& font) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 56;
    constexpr double x = 160;
    constexpr double y = 50;
    slots(cr, x, y, 5, 6, pitch);
    // The red row at the top of the well.
    brush.roundedRect(x, y, 5 * pitch, pitch, 10);
    brush.setSource(Palette::kDanger, 0.35);
    cairo_fill(cr);
    // A falling piece of three, and the jewels it will match below.
    brush.gem(0, x + 2.5 * pitch, y + 1.5 * pitch, pitch - 4);
    brush.gem(3, x + 2.5 * pitch, y + 2.5 * pitch, pitch - 4);
    brush.gem(5, x + 2.5 * pitch, y + 3.5 * pitch, pitch - 4);
    const int bottom[5] = {5, 5, -1, 2, 1};
    for (int c = 0; c < 5; ++c) {
        if (bottom[c] >= 0) {
            brush.gem(bottom[c], x + c * pitch + pitch / 2, y + 5.5 * pitch, pitch - 4);
        }
    }
    brush.gem(4, x + 0.5 * pitch, y + 4.5 * pitch, pitch - 4);
    arrow(cr, x + 1.9 * pitch, y + 2.5 * pitch, x - 50, y + 2.5 * pitch, 10);
    arrow(cr, x + 3.1 * pitch, y + 2.5 * pitch, x + 5 * pitch + 50, y + 2.5 * pitch, 10);
    arrow(cr, x + 2.5 * pitch, y + 4.1 * pitch, x + 2.5 * pitch, y + 5.2 * pitch, 10);
    font.drawCentred(cr, "tap: turn", 520, 360, 26, Lettering::gold());
}

} // namespace

} // namespace art

void artparts::jewel(art::ModeArt& art) {
    art::addJewelPictures(art.pictures);
    art.move("Jewel", art::paintJewelMove);
}
