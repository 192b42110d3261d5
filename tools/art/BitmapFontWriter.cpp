/*
 * Renders a set of characters as a one-row bitmap-font page and writes the text description that
 * locates each glyph on it. layoutPage() measures the glyphs and fixes whole-pixel boxes, and
 * paintPage() draws from that layout. write() uses one layout for both page sizes and the .fnt,
 * while preview() wraps the same painting in a Picture, so image and description agree as long as
 * positions come from the layout alone.
 */
#include "tools/art/BitmapFontWriter.h"

#include "tools/art/Canvas.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int kSpacing = 2; // empty pixels between glyphs on the page

// A box with width 0 has no ink and is not painted, but it still carries the advance that moves
// the pen.
struct GlyphBox {
    unsigned char ch = 0;
    int x = 0;       // on the page
    int width = 0;   // of the box on the page
    int xoffset = 0; // from the pen to the box's left edge
    int xadvance = 0;
};

struct PageLayout {
    int pad = 0;
    int lineHeight = 0;
    int base = 0;
    int width = 0;
    std::vector<GlyphBox> boxes;
};

PageLayout layoutPage(const BitmapFontRecipe& recipe, const Lettering& lettering) {
    // Measured on a scratch surface, to size the page.
    Canvas scratch(1, 1);
    lettering.select(scratch.cr(), recipe.size);
    cairo_font_extents_t font;
    cairo_font_extents(scratch.cr(), &font);
    PageLayout page;
    // Room on each side for outline and shadow, plus one pixel for soft edges: an outline of 4 and
    // a shadow of 3 give 8.
    page.pad = static_cast<int>(std::ceil(recipe.style.outlineWidth + recipe.style.shadow)) + 1;
    page.lineHeight = static_cast<int>(std::ceil(font.ascent + font.descent)) + 2 * page.pad;
    page.base = static_cast<int>(std::round(font.ascent)) + page.pad;
    page.width = kSpacing;
    // Each byte is taken as one character, and cairo reads text as UTF-8, so the recipe must keep
    // to ASCII. The unsigned type also keeps the ids in the .fnt from going negative.
    for (unsigned char ch : recipe.characters) {
        char text[2] = {static_cast<char>(ch), 0};
        cairo_text_extents_t ext;
        cairo_text_extents(scratch.cr(), text, &ext);
        GlyphBox box;
        box.ch = ch;
        box.xadvance = static_cast<int>(std::ceil(ext.x_advance));
        if (ext.width > 0) {
            // Rounding goes outwards so the ink is never cut. With bearing 1.5, ink width 20.2 and
            // pad 8, xoffset is 1 - 8 = -7 and the width is 22 + 8 + 7 = 37.
            box.xoffset = static_cast<int>(std::floor(ext.x_bearing)) - page.pad;
            box.width =
                static_cast<int>(std::ceil(ext.x_bearing + ext.width)) + page.pad - box.xoffset;
        }
        // The first box starts at 2; if it is 37 wide, the next starts at 2 + 37 + 2 = 41.
        box.x = page.width;
        page.width += box.width + kSpacing;
        page.boxes.push_back(box);
    }
    return page;
}

void paintPage(cairo_t* cr, const PageLayout& page, const BitmapFontRecipe& recipe,
               const Lettering& lettering) {
    for (const GlyphBox& box : page.boxes) {
        if (box.width > 0) {
            std::string text(1, static_cast<char>(box.ch));
            // Subtracting xoffset turns the box's left edge back into the pen position: x = 2 and
            // xoffset = -7 put the pen at 9.
            lettering.drawAt(cr, text, box.x - box.xoffset, page.base, recipe.size, recipe.style);
        }
    }
}

} // namespace

Picture BitmapFontWriter::preview(const BitmapFontRecipe& recipe, const Lettering& lettering) {
    PageLayout page = layoutPage(recipe, lettering);
    // The layout and recipe are captured by value because the Picture is painted after this
    // function has returned.
    return {
        recipe.name + ".fnt", page.width, page.lineHeight,
        [page, recipe](cairo_t* cr, const Lettering& font) { paintPage(cr, page, recipe, font); }};
}

bool BitmapFontWriter::write(const BitmapFontRecipe& recipe, const Lettering& lettering,
                             const std::string& root) {
    PageLayout layout = layoutPage(recipe, lettering);
    fs::path fnt = fs::path(root) / (recipe.name + ".fnt");
    fs::path png = fs::path(root) / (recipe.name + ".png");
    fs::create_directories(fnt.parent_path());
    // The double-size page has every glyph at twice its place and size, so
    // the one .fnt describes both.
    for (int scale : {1, 2}) {
        Canvas page(layout.width * scale, layout.lineHeight * scale);
        cairo_scale(page.cr(), scale, scale);
        paintPage(page.cr(), layout, recipe, lettering);
        fs::path file = scale == 1 ? png : fs::path(root) / (recipe.name + "@2x.png");
        if (!page.savePng(file.string())) {
            return false;
        }
    }
    std::ofstream out(fnt, std::ios::binary | std::ios::trunc);
    out << "info face=\"fonts_game\" size=" << static_cast<int>(recipe.size)
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding="
        << layout.pad << "," << layout.pad << "," << layout.pad << "," << layout.pad
        << " spacing=" << kSpacing << "," << kSpacing << "\n";
    out << "common lineHeight=" << layout.lineHeight << " base=" << layout.base
        << " scaleW=" << layout.width << " scaleH=" << layout.lineHeight << " pages=1 packed=0\n";
    out << "page id=0 file=\"" << png.filename().string() << "\"\n";
    out << "chars count=" << layout.boxes.size() << "\n";
    for (const GlyphBox& box : layout.boxes) {
        // Boxes span the full line height from the top of the page, hence y and yoffset of 0. A
        // glyph without ink, such as the space, gets an empty box and keeps its advance.
        out << "char id=" << static_cast<int>(box.ch) << " x=" << box.x
            << " y=0 width=" << box.width << " height=" << (box.width > 0 ? layout.lineHeight : 0)
            << " xoffset=" << box.xoffset << " yoffset=0 xadvance=" << box.xadvance
            << " page=0 chnl=15\n";
    }
    return static_cast<bool>(out);
}

} // namespace art
