// The block puzzle's pictures and the moves of its three rows' cards.
#include "tools/art/BlockPictures.h"
#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/ModeArt.h"
#include "tools/art/MovePicture.h"

namespace art {

namespace {

enum class BlockExtra { None, Bomb, Clock };

// A piece lifted from below and dropped into the gap of a row that it
// completes: the row glows in the piece's colour.
void paintBlockMove(cairo_t* cr, const Lettering& font, BlockExtra extra) {
    paintStage(cr);
    Brush brush(cr);
    constexpr double pitch = 56;
    constexpr double x = 40;
    constexpr double y = 60;
    slots(cr, x, y, 6, 5, pitch);
    // The bottom row, full but for two cells at columns 2 and 3.
    for (int c = 0; c < 6; ++c) {
        if (c != 2 && c != 3) {
            brush.tile(c == 0 || c == 5 ? 1 : 3, x + c * pitch + pitch / 2,
                       y + 4 * pitch + pitch / 2, pitch - 4);
        }
    }
    brush.tile(0, x + 0.5 * pitch, y + 3.5 * pitch, pitch - 4);
    if (extra == BlockExtra::Bomb) {
        double cx = x + 4.5 * pitch;
        double cy = y + 3.5 * pitch;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + 3, pitch * 0.36, 0, 2 * kPi);
        brush.setSource(Palette::kInk);
        cairo_fill_preserve(cr);
        brush.setSource(Palette::kDanger);
        cairo_set_line_width(cr, 3.0);
        cairo_stroke(cr);
        font.drawCentred(cr, "3", cx, cy + 4, 26, Lettering::gold());
    }
    // The piece: two cells side by side, waiting beside the board.
    const double px = 470;
    const double py = 300;
    brush.tile(2, px - pitch / 2, py, pitch - 4);
    brush.tile(2, px + pitch / 2, py, pitch - 4);
    arrow(cr, px - 20, py - 50, x + 3.2 * pitch, y + 4.0 * pitch - 8, 12);
    touchMark(cr, px, py);
    if (extra == BlockExtra::Clock) {
        brush.icon(Icon::Clock, 500, 90, 90);
        font.drawCentred(cr, "+", 560, 90, 44, Lettering::gold());
    }
}

} // namespace

} // namespace art

void artparts::block(art::ModeArt& art) {
    art::addBlockPictures(art.pictures);
    using art::BlockExtra;
    art.move("Classic", [](cairo_t* cr, const art::Lettering& font) {
        art::paintBlockMove(cr, font, BlockExtra::None);
    });
    art.move("Bomb", [](cairo_t* cr, const art::Lettering& font) {
        art::paintBlockMove(cr, font, BlockExtra::Bomb);
    });
    art.move("Time", [](cairo_t* cr, const art::Lettering& font) {
        art::paintBlockMove(cr, font, BlockExtra::Clock);
    });
}
