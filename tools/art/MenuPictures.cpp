/*
 * Queues the main menu's pictures as name, size and painter; nothing is drawn until a painter is
 * called with a Cairo context and the font. The icons take their rows from the shared table of
 * modes and the square buttons from a local table, while the logo stands alone. Each painter lays
 * out its picture in fractions of its size, draws the body first and the text last, and lets the
 * font shrink the text to the room left.
 */
#include "tools/art/MenuPictures.h"

#include "app/ModeTable.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"
#include "tools/art/Lettering.h"

#include <array>
#include <string>

namespace art {

namespace {

using Emblem = ModeEmblem;

struct MenuButton {
    const char* file;
    Icon icon;
    const char* caption;
};

constexpr std::array<MenuButton, 4> kButtons{{
    {"menu/button_highscore.png", Icon::Ranking, "Ranking"},
    {"menu/button_rate.png", Icon::Rate, "Rate"},
    {"menu/button_more_game.png", Icon::Store, "More"},
    {"menu/button_exit.png", Icon::Exit, "Exit"},
}};

// A small picture of the mode at the icon's left.
void paintEmblem(const Brush& brush, cairo_t* cr, Emblem emblem, double cx, double cy, double s) {
    // All offsets are shares of s around (cx, cy), so an emblem scales as one. A value with no
    // case here draws nothing and leaves its place on the icon empty.
    switch (emblem) {
    case Emblem::Tile:
        brush.tile(3, cx - s * 0.22, cy - s * 0.22, s * 0.5);
        brush.tile(0, cx + s * 0.22, cy - s * 0.22, s * 0.5);
        brush.tile(2, cx - s * 0.22, cy + s * 0.22, s * 0.5);
        break;
    case Emblem::Bomb:
        brush.tile(1, cx, cy, s * 0.8);
        // cairo_arc draws a line from any current point to its start, so a leftover path has to go
        // first.
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * 0.28, cy + s * 0.28, s * 0.2, 0, 6.2832);
        brush.setSource(Palette::kDanger);
        cairo_fill(cr);
        break;
    case Emblem::Clock:
        brush.icon(Icon::Clock, cx, cy, s * 0.85);
        break;
    case Emblem::Ball:
        brush.ball(0, cx - s * 0.2, cy + s * 0.15, s * 0.5);
        brush.ball(0, cx + s * 0.2, cy + s * 0.15, s * 0.5);
        brush.ball(3, cx, cy - s * 0.2, s * 0.5);
        break;
    case Emblem::Colour:
        brush.tile(4, cx, cy, s * 0.6);
        brush.tile(1, cx - s * 0.38, cy, s * 0.28);
        brush.tile(2, cx + s * 0.38, cy, s * 0.28);
        break;
    case Emblem::Line:
        // The balls sit at cx - 0.3 s, cx and cx + 0.3 s.
        for (int k = 0; k < 3; ++k) {
            brush.ball(5, cx - s * 0.3 + k * s * 0.3, cy, s * 0.34);
        }
        break;
    case Emblem::Gem:
        brush.gem(4, cx, cy, s * 0.85);
        break;
    }
}

void paintModeIcon(cairo_t* cr, const Lettering& font, const ModeInfo& mode) {
    Brush brush(cr);
    const double w = kMenuIconWidth;
    const double h = kMenuIconHeight;
    brush.button(0, 0, w, h);
    const double emblem = h * 0.72;
    paintEmblem(brush, cr, mode.emblem, h * 0.62, h / 2.0 - 2, emblem);
    // The name gets what is left between 1.15 h and a right margin of 0.6 h, that is w - 1.75 h,
    // so the icon must be wider than 1.75 times its height.
    double left = h * 1.15;
    double room = w - left - h * 0.6;
    double size = font.fit(cr, mode.name, h * 0.5, room, h * 0.6);
    font.drawCentred(cr, mode.name, left + room / 2.0, h / 2.0 - 2, size, Lettering::onButton());
}

void paintMenuButton(cairo_t* cr, const Lettering& font, const MenuButton& button) {
    Brush brush(cr);
    const double s = kMenuButton;
    brush.button(0, 0, s, s);
    brush.icon(button.icon, s / 2.0, s * 0.40, s * 0.44);
    // The 24 pixels leave at least 12 free on each side of the caption.
    double size = font.fit(cr, button.caption, s * 0.18, s - 24, s * 0.2);
    font.drawCentred(cr, button.caption, s / 2.0, s * 0.78, size, Lettering::onButton());
}

// The name of the game in gold over a row of pieces in every colour.
void paintLogo(cairo_t* cr, const Lettering& font) {
    Brush brush(cr);
    const double w = kLogoWidth;
    const double h = kLogoHeight;
    const double tile = 36;
    for (int k = 0; k < 6; ++k) {
        // k - 2.5 centres six tiles: at a pitch of 44 they stand from 110 left of the middle to
        // 110 right of it. Their lower edge is 4 pixels above the picture's.
        brush.tile(k, w / 2.0 + (k - 2.5) * (tile + 8), h - tile / 2.0 - 4, tile);
    }
    // The tiles' tops are at h - 40. Text of the full h - 60 height, centred at (h - 36) / 2, ends
    // at h - 48 and so clears them by 8.
    double size = font.fit(cr, "Tessellon", h * 0.7, w - 30, h - tile - 24);
    font.drawCentred(cr, "Tessellon", w / 2.0, (h - tile) / 2.0, size, Lettering::gold());
}

} // namespace

void addMenuPictures(PictureList& out) {
    out.push_back({"menu/logo_games.png", kLogoWidth, kLogoHeight, paintLogo});
    // One icon per row of the table of modes.
    for (int i = 0; i < modetable::kModeCount; ++i) {
        // The painter runs after this loop has moved on, so it keeps its own copy of the row.
        ModeInfo mode = modetable::kModes[static_cast<size_t>(i)];
        out.push_back(
            {modetable::iconFile(i), kMenuIconWidth, kMenuIconHeight,
             [mode](cairo_t* cr, const Lettering& font) { paintModeIcon(cr, font, mode); }});
    }
    for (const MenuButton& button : kButtons) {
        out.push_back(
            {button.file, kMenuButton, kMenuButton,
             [button](cairo_t* cr, const Lettering& font) { paintMenuButton(cr, font, button); }});
    }
}

} // namespace art
