/*
 * Appends the pop mode's entries to the caller's list. Ball and board entries carry lambdas that
 * draw only when paint is called, while words and the banner come ready from Painters. The ball
 * lambda holds its colour index by value, so it stays valid after the loop ends.
 */
#include "tools/art/PopPictures.h"

#include "tools/art/Boards.h"
#include "tools/art/Brush.h"
#include "tools/art/Geometry.h"
#include "tools/art/Painters.h"

#include <array>
#include <string>

namespace art {

namespace {

constexpr int kComboWidth = 600;
constexpr int kComboHeight = 150;

// Stronger combos get warmer words.
constexpr std::array<const char*, 4> kComboWords{"Good!", "Great!", "Excellent!", "Amazing!"};

TextStyle comboStyle(int strength) {
    // Palette indices by strength: 0 is green, 1 blue, 2 violet, 3 red. The index is not checked,
    // so strength must be 0 to 3.
    constexpr std::array<int, 4> kColour{2, 3, 4, 0};
    Rgb c = Palette::piece(kColour[strength]);
    return {Palette::lighter(c, 0.7), c, Palette::kInk, 6.0, 4.0};
}

void paintBoard(cairo_t* cr) {
    Boards::panel(cr, kPopBoard, 26);
    // Being 4 under the pitch leaves a gap between neighbouring slots.
    const double slot = kPopPitch - 4.0;
    Boards::slots(cr, kPopBoard, slot, slot / 2.0, Palette::kSlot);
}

} // namespace

void addPopPictures(PictureList& out) {
    for (int colour = 0; colour < 6; ++colour) {
        // File names count from 1 and colour indices from 0, so index 5 becomes pop/6.png.
        out.push_back({"pop/" + std::to_string(colour + 1) + ".png", kPopCell, kPopCell,
                       [colour](cairo_t* cr, const Lettering&) {
                           Brush(cr).ball(colour, kPopCell / 2.0, kPopCell / 2.0, kPopCell);
                       }});
    }
    out.push_back({"pop/map2.png", kPopBoard.width, kPopBoard.height,
                   [](cairo_t* cr, const Lettering&) { paintBoard(cr); }});
    for (int a = 0; a < 4; ++a) {
        // The same index picks file, word and style: 3 gives pop/ani4.png with "Amazing!" in red.
        out.push_back(Painters::word("pop/ani" + std::to_string(a + 1) + ".png", kComboWidth,
                                     kComboHeight, kComboWords[a], comboStyle(a)));
    }
    out.push_back(
        Painters::word("pop/effect.png", kComboWidth, kComboHeight, "Clear!", Lettering::gold()));
    out.push_back(Painters::banner("pop/bonus.png", 520, 120, "Bonus +2000", Lettering::gold()));
    // The notice band is 300 high; the level word is shown at scale 2.
    out.push_back(Painters::word("fonts/text_level.png", 200, 64, "Level", Lettering::title()));
    out.push_back(Painters::word("fonts/target.png", 300, 100, "Target", Lettering::title()));
}

} // namespace art
