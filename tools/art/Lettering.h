// Text in the game font, drawn with Cairo through FreeType: a two-colour
// vertical gradient, a dark outline and a soft drop shadow, the same for every
// word picture of the game.
#pragma once

#include "tools/art/Palette.h"

#include <cairo.h>
#include <string>

namespace art {

struct TextStyle {
    Rgb top = Palette::kWhite;
    Rgb bottom = Palette::kWhite;
    Rgb outline = Palette::kInk;
    double outlineWidth = 0.0; // in pixels; 0 for none
    double shadow = 0.0;       // drop-shadow offset in pixels; 0 for none
};

class Lettering {
public:
    // False from ok() when the font file cannot be loaded.
    explicit Lettering(const std::string& fontFile);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool ok() const { return cairoFace_ != nullptr; }

    void select(cairo_t* cr, double size) const;
    // The largest size up to `size` at which `text` fits width x height.
    double fit(cairo_t* cr, const std::string& text, double size, double width,
               double height) const;
    // Draws `text` with its ink box centred on (cx, cy).
    void drawCentred(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                     const TextStyle& style) const;
    // Draws `text` from the pen position (x, baseline).
    void drawAt(cairo_t* cr, const std::string& text, double x, double baseline, double size,
                const TextStyle& style) const;

    // Common styles.
    static TextStyle title();
    static TextStyle onButton();
    static TextStyle gold();

private:
    cairo_font_face_t* cairoFace_ = nullptr;
};

} // namespace art
