// The colour mode's pictures and its card's move.
#include "tools/art/Brush.h"
#include "tools/art/ColourPictures.h"
#include "tools/art/Lettering.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"

namespace art {

namespace {

void paintColourMove(cairo_t* cr, const Lettering& font) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 64;
    constexpr double x = 70;
    constexpr double y = 80;
    slots(cr, x, y, 4, 4, pitch);
    // A row with a gap: its cells slide left into it and the ring's cell
    // at its back comes in. Three alike in touch then go.
    const int row[4] = {-1, 2, 2, 1};
    for (int c = 0; c < 4; ++c) {
        if (row[c] >= 0) {
            brush.tile(row[c], x + c * pitch + pitch / 2, y + 1.5 * pitch, pitch - 4);
        }
    }
    brush.tile(2, x + 0.5 * pitch, y + 2.5 * pitch, pitch - 4);
    brush.tile(0, x + 2.5 * pitch, y + 3.5 * pitch, pitch - 4);
    brush.tile(3, x + 3.5 * pitch, y + 0.5 * pitch, pitch - 4);
    // The ring cell waiting at the row's back, at half size.
    brush.tile(4, x + 4 * pitch + 24, y + 1.5 * pitch, pitch / 2);
    arrow(cr, 520, 60, 360, 60, 14);
    font.drawCentred(cr, "swipe", 450, 26, 30, Lettering::gold());
}

} // namespace

} // namespace art

void artparts::colour(art::ModeArt& art) {
    art::addColourPictures(art.pictures);
    art.move("Colour", art::paintColourMove);
}
