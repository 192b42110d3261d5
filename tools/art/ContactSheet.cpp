/*
 * Lays the pictures out eight to a row and saves the sheet, returning what savePng reports. write
 * sizes the sheet from the number of pictures, then placePicture runs each paint function on a
 * canvas of its own at full size and copies the result, scaled down, into its box.
 */
#include "tools/art/ContactSheet.h"

#include "tools/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int kColumns = 8;
constexpr int kBox = 220;
constexpr int kCaption = 30;
constexpr int kMargin = 12;
// The margin here follows a box; write adds one more for the left and top edges, so the sheet is 8
// * 262 + 12 = 2108 wide.
constexpr int kCell = kBox + kCaption + kMargin;

void checkerboard(cairo_t* cr, double x, double y, double size) {
    const double square = 10.0;
    for (int i = 0; i * square < size; ++i) {
        for (int j = 0; j * square < size; ++j) {
            double shade = ((i + j) % 2 == 0) ? 0.30 : 0.38;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * square, y + j * square, square, square);
            cairo_fill(cr);
        }
    }
}

void placePicture(cairo_t* cr, const Picture& picture, const Lettering& lettering, double x,
                  double y) {
    checkerboard(cr, x, y, kBox);
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas.cr(), lettering);
    cairo_surface_flush(canvas.surface());
    // The longer side decides, and 1.0 stops small pictures from being enlarged: 440 x 112 gives
    // 220 / 440 = 0.5, drawn as 220 x 56.
    double scale =
        std::min(1.0, static_cast<double>(kBox) / std::max(picture.width, picture.height));
    // The shift and scale must be undone before the caption, which is placed in sheet coordinates.
    cairo_save(cr);
    cairo_translate(cr, x + (kBox - picture.width * scale) / 2.0,
                    y + (kBox - picture.height * scale) / 2.0);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, canvas.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    std::string caption =
        picture.name + " " + std::to_string(picture.width) + "x" + std::to_string(picture.height);
    double size = lettering.fit(cr, caption, 14, kBox, kCaption);
    lettering.drawCentred(cr, caption, x + kBox / 2.0, y + kBox + kCaption / 2.0, size, {});
}

} // namespace

bool ContactSheet::write(const PictureList& pictures, const Lettering& lettering,
                         const std::string& file) {
    // Rounds up, so 17 pictures take (17 + 7) / 8 = 3 rows; an empty list gives 0 rows and a sheet
    // of margin height.
    int rows = static_cast<int>((pictures.size() + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kCell + kMargin, rows * kCell + kMargin);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    for (size_t i = 0; i < pictures.size(); ++i) {
        double x = kMargin + static_cast<double>(i % kColumns) * kCell;
        double y = kMargin + static_cast<double>(i / kColumns) * kCell;
        placePicture(cr, pictures[i], lettering, x, y);
    }
    return sheet.savePng(file);
}

} // namespace art
