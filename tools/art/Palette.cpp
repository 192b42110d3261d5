#include "tools/art/Palette.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

// Hues far apart, lightness kept high so they glow on the dark backdrop.
constexpr std::array<Rgb, Palette::kColours> kPieces{{
    {0.93, 0.26, 0.28}, // red
    {1.00, 0.72, 0.14}, // amber
    {0.30, 0.82, 0.36}, // green
    {0.24, 0.56, 1.00}, // blue
    {0.70, 0.38, 0.95}, // violet
    {0.16, 0.84, 0.86}, // cyan
}};

constexpr std::array<Symbol, Palette::kColours> kSymbols{
    Symbol::Circle, Symbol::Triangle, Symbol::Square, Symbol::Diamond, Symbol::Star, Symbol::Cross,
};

int wrap(int index) {
    return ((index % Palette::kColours) + Palette::kColours) % Palette::kColours;
}

double mix(double a, double b, double t) {
    return a + (b - a) * std::clamp(t, 0.0, 1.0);
}

} // namespace

Rgb Palette::piece(int index) {
    return kPieces[wrap(index)];
}

Symbol Palette::symbol(int index) {
    return kSymbols[wrap(index)];
}

Rgb Palette::lighter(Rgb c, double amount) {
    return {mix(c.r, 1.0, amount), mix(c.g, 1.0, amount), mix(c.b, 1.0, amount)};
}

Rgb Palette::darker(Rgb c, double amount) {
    return {mix(c.r, 0.0, amount), mix(c.g, 0.0, amount), mix(c.b, 0.0, amount)};
}

} // namespace art
