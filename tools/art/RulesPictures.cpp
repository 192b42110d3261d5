#include "tools/art/RulesPictures.h"

#include "app/ModeTable.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"
#include "tools/art/Lettering.h"
#include "tools/art/Painters.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace art {

namespace {

constexpr int kCardWidth = 680;
constexpr int kCardHeight = 1000;
constexpr int kMoveWidth = 600;
constexpr int kMoveHeight = 400;
// Below the pause panel's lowest button.
constexpr int kHelpWidth = 340;
constexpr int kHelpHeight = 92;
constexpr double kPi = 3.14159265358979323846;
constexpr Rgb kGold = Palette::kGoldTop;

void paintCard(cairo_t* cr) {
    Brush brush(cr);
    brush.roundedRect(6, 6, kCardWidth - 12, kCardHeight - 12, 40);
    brush.fillVertical(6, kCardHeight - 6, Palette::kPanel, Palette::kBackdropBottom, 0.97);
    brush.setSource(Palette::kGoldBottom);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke(cr);
    brush.roundedRect(18, 18, kCardWidth - 36, kCardHeight - 36, 30);
    brush.setSource(Palette::kButtonRim, 0.35);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

// The stage a move is drawn on: a rounded slot-coloured panel.
void paintStage(cairo_t* cr) {
    Brush brush(cr);
    brush.roundedRect(4, 4, kMoveWidth - 8, kMoveHeight - 8, 26);
    brush.fillVertical(4, kMoveHeight - 4, Palette::kBackdropTop, Palette::kBackdropBottom);
    brush.setSource(Palette::kSlot);
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
}

// A gold arrow from (x0, y0) to (x1, y1) with a dark outline.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double angle = std::atan2(y1 - y0, x1 - x0);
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
    cairo_stroke_preserve(cr);
    brush.setSource(kGold);
    cairo_fill(cr);
}

// Two gold rings where a finger or the mouse touches.
void touchMark(cairo_t* cr, double cx, double cy) {
    Brush brush(cr);
    for (double r : {14.0, 26.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        brush.setSource(Palette::kInk, 0.8);
        cairo_set_line_width(cr, 7.0);
        cairo_stroke_preserve(cr);
        brush.setSource(kGold);
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
    }
}

// A grid of empty slots, `columns` x `rows` at `pitch` from (x, y) (top-left).
void slots(cairo_t* cr, double x, double y, int columns, int rows, double pitch) {
    Brush brush(cr);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            brush.roundedRect(x + c * pitch + 3, y + r * pitch + 3, pitch - 6, pitch - 6, 8);
            brush.setSource(Palette::kSlot);
            cairo_fill(cr);
        }
    }
}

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
    brush.setSource(kGold);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    touchMark(cr, x + 1.5 * pitch, y + 2.5 * pitch);
    font.drawCentred(cr, "+125", 520, 340, 40, Lettering::gold());
}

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
    brush.setSource(kGold);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    auto [tx, ty] = centre(3, 1);
    arrow(cr, cx, cy, tx, ty + 18, 10);
    touchMark(cr, ax, ay);
    font.drawCentred(cr, "5 in a row", 300, 22, 26, Lettering::gold());
}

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

void addRulesPictures(PictureList& out) {
    out.push_back({"pause/rules_card.png", kCardWidth, kCardHeight,
                   [](cairo_t* cr, const Lettering&) { paintCard(cr); }});
    // The picture of each mode's move, by the mode's number: a row for each
    // row of the table of modes.
    using MovePainter = std::function<void(cairo_t*, const Lettering&)>;
    auto block = [](BlockExtra extra) -> MovePainter {
        return [extra](cairo_t* cr, const Lettering& font) { paintBlockMove(cr, font, extra); };
    };
    const auto moves = std::to_array<MovePainter>({
        block(BlockExtra::None),
        block(BlockExtra::Bomb),
        block(BlockExtra::Clock),
        paintPopMove,
        paintColourMove,
        paintLineMove,
        paintJewelMove,
    });
    static_assert(std::tuple_size_v<decltype(moves)> == modetable::kModeCount,
                  "a move picture for each row of the table of modes on the menu");
    for (size_t mode = 0; mode < moves.size(); ++mode) {
        out.push_back(
            {"pause/rules_" + std::to_string(mode) + ".png", kMoveWidth, kMoveHeight, moves[mode]});
    }
    out.push_back(
        Painters::textButton("pause/pause_help.png", kHelpWidth, kHelpHeight, "How to play"));
}

} // namespace art
