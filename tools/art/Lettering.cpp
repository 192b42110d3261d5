/*
 * Loads one font file and draws text with it as filled glyph outlines. A caller checks ok() first,
 * asks fit for a size and passes that to drawCentred, which turns a centre into a pen position for
 * drawAt. The drawing methods select the font themselves, so they do not rely on an earlier call.
 * The FreeType library is shared by the process, while each Lettering holds one reference to its
 * cairo face.
 */
#include "tools/art/Lettering.h"

#include <algorithm>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace art {

namespace {

// Its address is what identifies the user data; the contents are not used.
const cairo_user_data_key_t kFaceKey{};

void releaseFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

// One FreeType library for the process: cairo may keep a font face (and so
// its FreeType face) after we drop it, so the library is never torn down.
FT_Library freeType() {
    // Runs once; a failed start is remembered as null and not tried again, so each later Lettering
    // reports ok() as false.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        return FT_Init_FreeType(&made) == 0 ? made : nullptr;
    }();
    return library;
}

} // namespace

Lettering::Lettering(const std::string& fontFile) {
    FT_Face face = nullptr;
    if (freeType() == nullptr || FT_New_Face(freeType(), fontFile.c_str(), 0, &face) != 0) {
        return;
    }
    // The FreeType face goes with cairo's last reference to the font face.
    cairoFace_ = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Once this succeeds, releaseFace owns the FreeType face and nobody else may free it. If it
    // fails, the callback is not attached, so both are released by hand, the cairo face first
    // because it refers to the other.
    if (cairo_font_face_set_user_data(cairoFace_, &kFaceKey, face, releaseFace) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(cairoFace_);
        cairoFace_ = nullptr;
        FT_Done_Face(face);
    }
}

Lettering::~Lettering() {
    if (cairoFace_ != nullptr) {
        cairo_font_face_destroy(cairoFace_);
    }
}

void Lettering::select(cairo_t* cr, double size) const {
    cairo_set_font_face(cr, cairoFace_);
    cairo_set_font_size(cr, size);
}

double Lettering::fit(cairo_t* cr, const std::string& text, double size, double width,
                      double height) const {
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double scale = 1.0;
    // Text without ink, such as an empty string, keeps its size and avoids a division by zero.
    // Otherwise the tighter side wins: ink of 300 x 40 at size 50 in a 150 x 60 box gives 0.5, so
    // 25.
    if (ext.width > 0 && ext.height > 0) {
        scale = std::min({1.0, width / ext.width, height / ext.height});
    }
    return size * scale;
}

void Lettering::drawCentred(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                            const TextStyle& style) const {
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Bearings lead from the pen to the ink's top-left corner, and y_bearing is usually negative.
    // With cy = 50, height 20 and y_bearing -18 the baseline is 58, and the ink spans 40 to 60.
    double x = cx - ext.width / 2.0 - ext.x_bearing;
    double baseline = cy - ext.height / 2.0 - ext.y_bearing;
    drawAt(cr, text, x, baseline, size, style);
}

void Lettering::drawAt(cairo_t* cr, const std::string& text, double x, double baseline, double size,
                       const TextStyle& style) const {
    cairo_save(cr);
    select(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (style.shadow > 0.0) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + style.shadow, baseline + style.shadow);
        cairo_text_path(cr, text.c_str());
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        // The shadow is widened like the outline, so it matches the outlined word's shape.
        if (style.outlineWidth > 0.0) {
            cairo_set_line_width(cr, style.outlineWidth * 2.0);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0.0) {
        cairo_set_source_rgb(cr, style.outline.r, style.outline.g, style.outline.b);
        // A stroke lies half on each side of the path and the fill then covers the inner half, so
        // the pen is twice the width that should show.
        cairo_set_line_width(cr, style.outlineWidth * 2.0);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // The gradient spans the ink of this text, so the top and bottom colours reach its edges at
    // any size.
    double top = baseline + ext.y_bearing;
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, top + ext.height);
    cairo_pattern_add_color_stop_rgb(fill, 0.0, style.top.r, style.top.g, style.top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1.0, style.bottom.r, style.bottom.g, style.bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
}

TextStyle Lettering::title() {
    return {Palette::kWhite, {0.70, 0.84, 1.00}, Palette::kInk, 5.0, 4.0};
}

TextStyle Lettering::onButton() {
    return {Palette::kWhite, {0.86, 0.90, 1.0}, Palette::kInk, 3.0, 2.0};
}

TextStyle Lettering::gold() {
    return {Palette::kGoldTop, Palette::kGoldBottom, {0.25, 0.10, 0.02}, 5.0, 4.0};
}

} // namespace art
