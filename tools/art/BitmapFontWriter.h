// Renders a set of characters of the game font into one page image and
// writes it with its BMFont text description (.fnt) beside it.
#pragma once

#include "tools/art/Lettering.h"
#include "tools/art/Picture.h"

#include <string>

namespace art {

struct BitmapFontRecipe {
    std::string name;       // asset path without extension: "fonts/fonts_play_level2x"
    std::string characters; // one byte per character (ASCII)
    double size = 0.0;      // font size in pixels
    TextStyle style;
};

class BitmapFontWriter {
public:
    // Writes <root>/<name>.fnt and <root>/<name>.png; false if either fails.
    static bool write(const BitmapFontRecipe& recipe, const Lettering& lettering,
                      const std::string& root);
    // The page as a picture named after the .fnt, for the contact sheet.
    static Picture preview(const BitmapFontRecipe& recipe, const Lettering& lettering);
};

} // namespace art
