/*
 * Draws the program's icon with cairo on a 256-unit grid and supplies it in two forms.
 * windowIcon() wraps paint() in a Picture for a caller to render, while writeTheme() paints each
 * theme size on its own canvas and saves it as a PNG. Both share paint(), so a change there alters
 * the icon at every size.
 */
#include "tools/art/AppIcon.h"

#include "tools/art/Brush.h"
#include "tools/art/Canvas.h"

#include <filesystem>
#include <iostream>

namespace art {

namespace {

constexpr double kGrid = 256.0;
constexpr int kWindowIconSize = 256;

} // namespace

void AppIcon::paint(cairo_t* cr, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / kGrid, size / kGrid);
    Brush brush(cr);
    // cairo_save() does not cover the current path, so one left by the caller would otherwise join
    // the backdrop.
    cairo_new_path(cr);
    brush.roundedRect(8, 8, 240, 240, 52);
    brush.fillVertical(8, 248, Palette::kBackdropTop, Palette::kBackdropBottom);
    brush.roundedRect(8, 8, 240, 240, 52);
    brush.setSource(Palette::kButtonRim, 0.8);
    // Centred on the edge at 8, the stroke covers 5 to 251 and stays inside the grid.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Four tiles meeting in the middle: the collection's pieces, tessellated.
    const int colours[] = {0, 1, 2, 3};
    // Tile centres fall at 81 and 175 on each axis; i = 2 gives (81, 175).
    for (int i = 0; i < 4; ++i) {
        const double cx = 128 + (i % 2 == 0 ? -47 : 47);
        const double cy = 128 + (i < 2 ? -47 : 47);
        brush.tile(colours[i], cx, cy, 90);
    }
    cairo_restore(cr);
}

Picture AppIcon::windowIcon() {
    return {"icons/tessellon.png", kWindowIconSize, kWindowIconSize,
            [](cairo_t* cr, const Lettering&) { paint(cr, kWindowIconSize); }};
}

const std::vector<int>& AppIcon::themeSizes() {
    static const std::vector<int> sizes{16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

bool AppIcon::writeTheme(const std::string& dir) {
    namespace fs = std::filesystem;
    // A size that fails clears this flag, and the remaining sizes are still written.
    bool ok = true;
    for (int size : themeSizes()) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path file =
            fs::path(dir) / "hicolor" / folder / "apps" / (std::string(kId) + ".png");
        fs::create_directories(file.parent_path());
        Canvas canvas(size, size);
        paint(canvas.cr(), size);
        if (!canvas.savePng(file.string())) {
            std::cerr << "tessellon_art: cannot write " << file.string() << "\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace art
