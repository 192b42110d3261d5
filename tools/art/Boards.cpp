/*
 * Draws board pictures as a nearly opaque rounded panel over the whole picture, then slots centred
 * where the layout puts its cells.
 */
#include "tools/art/Boards.h"

#include "tools/art/Brush.h"

namespace art {

void Boards::panel(cairo_t* cr, const BoardLayout& board, double radius) {
    Brush brush(cr);
    brush.roundedRect(0, 0, board.width, board.height, radius);
    brush.setSource(Palette::kBackdropBottom, 0.92);
    cairo_fill(cr);
}

void Boards::slots(cairo_t* cr, const BoardLayout& board, double size, double radius, Rgb colour,
                   const std::function<bool(int, int)>& wanted) {
    Brush brush(cr);
    // Accepted slots collect in one path that is filled once. An empty std::function tests false,
    // so no cell is skipped.
    cairo_new_path(cr);
    for (int c = 0; c < board.columns; ++c) {
        for (int r = 0; r < board.rows; ++r) {
            if (wanted && !wanted(c, r)) {
                continue;
            }
            Point s = board.slotCentre(c, r);
            brush.roundedRect(s.x - size / 2, s.y - size / 2, size, size, radius);
        }
    }
    brush.setSource(colour);
    cairo_fill(cr);
}

} // namespace art
