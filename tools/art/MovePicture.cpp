/*
 * Shared drawing steps for the move pictures, each working directly on the caller's Cairo context.
 * The stage goes down first, since its fill would cover what was drawn before it.
 */
#include "tools/art/MovePicture.h"

#include "tools/art/Brush.h"

#include <cmath>
#include <initializer_list>

namespace art {

void paintStage(cairo_t* cr) {
    Brush brush(cr);
    brush.roundedRect(4, 4, kMoveWidth - 8, kMoveHeight - 8, 26);
    // The stroke below outlines this same path, so the fill must leave it in place.
    brush.fillVertical(4, kMoveHeight - 4, Palette::kBackdropTop, Palette::kBackdropBottom);
    brush.setSource(Palette::kSlot);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double angle = std::atan2(y1 - y0, x1 - x0);
    // At width 10 the head is 24 long and reaches 16.8 to each side, while the shaft reaches 5. An
    // arrow shorter than its head would have its shaft start ahead of the head's base.
    const double head = width * 2.4;
    const double bx = x1 - std::cos(angle) * head;
    const double by = y1 - std::sin(angle) * head;
    const double nx = -std::sin(angle);
    const double ny = std::cos(angle);
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + nx * width / 2, y0 + ny * width / 2);
    cairo_line_to(cr, bx + nx * width / 2, by + ny * width / 2);
    cairo_line_to(cr, bx + nx * head * 0.7, by + ny * head * 0.7);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, bx - nx * head * 0.7, by - ny * head * 0.7);
    cairo_line_to(cr, bx - nx * width / 2, by - ny * width / 2);
    cairo_line_to(cr, x0 - nx * width / 2, y0 - ny * width / 2);
    cairo_close_path(cr);
    Brush brush(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    brush.setSource(Palette::kInk);
    cairo_set_line_width(cr, 4.0);
    // Stroked before the fill, which covers the inner half and leaves 2 pixels of ink outside. The
    // stroke takes the context's dash, which is why paintLineMove clears its own before calling.
    cairo_stroke_preserve(cr);
    brush.setSource(kGold);
    cairo_fill(cr);
}

void goldOutline(cairo_t* cr, double width) {
    Brush(cr).setSource(kGold);
    cairo_set_line_width(cr, width);
    // This uses up the path, so a caller that still needs it must build it again.
    cairo_stroke(cr);
}

void touchMark(cairo_t* cr, double cx, double cy) {
    Brush brush(cr);
    for (double r : {14.0, 26.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        brush.setSource(Palette::kInk, 0.8);
        cairo_set_line_width(cr, 7.0);
        // The path is kept for the narrower gold stroke, leaving 1.5 pixels of ink on either side.
        cairo_stroke_preserve(cr);
        goldOutline(cr, 4.0);
    }
}

void slots(cairo_t* cr, double x, double y, int columns, int rows, double pitch) {
    Brush brush(cr);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // Insets of 3 leave 6 pixels between neighbours, so the pitch must exceed 6; at 56 a
            // slot is 50 wide.
            brush.roundedRect(x + c * pitch + 3, y + r * pitch + 3, pitch - 6, pitch - 6, 8);
            brush.setSource(Palette::kSlot);
            cairo_fill(cr);
        }
    }
}

} // namespace art
