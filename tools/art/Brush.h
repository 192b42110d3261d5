// The drawing vocabulary shared by every picture: rounded shapes with a light
// gradient and a highlight, the per-colour symbols, the one button style and
// the icons drawn on buttons. Coordinates are picture pixels, y down.
#pragma once

#include "tools/art/Palette.h"

#include <cairo.h>

namespace art {

enum class Icon {
    Pause,
    Undo,
    Play,
    Replay,
    MusicOn,
    MusicOff,
    Ranking,
    Store,
    Rate,
    Home,
    Exit,
    Clock,
};

class Brush {
public:
    explicit Brush(cairo_t* cr) : cr_(cr) {}

    void roundedRect(double x, double y, double w, double h, double radius) const;
    void setSource(Rgb c, double alpha = 1.0) const;
    // Vertical gradient over the current path, top colour to bottom colour.
    void fillVertical(double top, double bottom, Rgb from, Rgb to, double alpha = 1.0) const;

    // A bright rounded square piece of colour `index`, size x size, centred.
    void tile(int index, double cx, double cy, double size) const;
    // A glossy ball of colour `index` with the given diameter.
    void ball(int index, double cx, double cy, double diameter) const;
    // A faceted gem of colour `index` filling size x size.
    void gem(int index, double cx, double cy, double size) const;
    // The symbol of colour `index`: light with a dark outline, `radius` large.
    void symbol(int index, double cx, double cy, double radius) const;
    // The symbol of colour `index` large over a ball of `diameter` shown
    // small: a light inside and a thick dark outline, readable by shape and
    // lightness alone. It spans kLargeSymbolShare of the ball.
    static constexpr double kLargeSymbolShare = 0.66;
    void largeSymbol(int index, double cx, double cy, double diameter) const;
    // Just the symbol's path.
    void symbolPath(Symbol s, double cx, double cy, double radius) const;

    // The game's button: rounded, blue gradient, light rim and gloss.
    void button(double x, double y, double w, double h) const;
    void roundButton(double cx, double cy, double diameter) const;
    // A white icon with a dark outline filling about `size` pixels.
    void icon(Icon which, double cx, double cy, double size) const;

    // A soft glow (radial, fading out) for effects.
    void glow(double cx, double cy, double radius, Rgb c, double alpha) const;

private:
    void highlight(double x, double y, double w, double h, double radius) const;
    void iconPath(Icon which, double cx, double cy, double s) const;
    void star(double cx, double cy, double outer, double inner, int points) const;

    cairo_t* cr_;
};

} // namespace art
