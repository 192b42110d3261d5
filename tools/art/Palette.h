// The game's one look: a dark backdrop, bright pieces and one button colour.
// A colour index means the same colour and the same symbol in every mode, so
// pieces can be told apart by shape as well as by colour.
#pragma once

namespace art {

struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

enum class Symbol { Circle, Triangle, Square, Diamond, Star, Cross };

class Palette {
public:
    static constexpr int kColours = 6;

    // Colour index 0 to 5 (taken modulo 6).
    static Rgb piece(int index);
    static Symbol symbol(int index);

    static Rgb lighter(Rgb c, double amount);
    static Rgb darker(Rgb c, double amount);

    static constexpr Rgb kBackdropTop{0.09, 0.10, 0.22};
    static constexpr Rgb kBackdropBottom{0.03, 0.04, 0.10};
    static constexpr Rgb kPanel{0.10, 0.12, 0.25};
    static constexpr Rgb kSlot{0.16, 0.19, 0.34};
    static constexpr Rgb kButtonTop{0.40, 0.52, 1.00};
    static constexpr Rgb kButtonBottom{0.20, 0.26, 0.72};
    static constexpr Rgb kButtonRim{0.70, 0.78, 1.00};
    static constexpr Rgb kInk{0.05, 0.06, 0.14};
    static constexpr Rgb kGoldTop{1.00, 0.92, 0.40};
    static constexpr Rgb kGoldBottom{1.00, 0.56, 0.10};
    static constexpr Rgb kDanger{0.95, 0.20, 0.25};
    static constexpr Rgb kWhite{1.0, 1.0, 1.0};
};

} // namespace art
