/*
 * Makes the picture kinds that several files share: plain words, banners and three sorts of
 * button. Each function returns a Picture whose lambda captures by value, since it runs after the
 * call has ended and its arguments may be gone. The text painters first ask the font for a size
 * that fits the space left by frame and icon, then centre the text there.
 */
#include "tools/art/Painters.h"

namespace art {

Picture Painters::word(const std::string& name, int width, int height, const std::string& text,
                       const TextStyle& style) {
    return {name, width, height, [=](cairo_t* cr, const Lettering& font) {
                // fit measures bare ink, so the outline and shadow need room of their own. For the
                // gold style that is 5 + 4 + 4 = 13 a side, leaving 654 x 124 of a 680 x 150
                // picture.
                double margin = style.outlineWidth + style.shadow + 4.0;
                double size =
                    font.fit(cr, text, height * 0.8, width - 2 * margin, height - 2 * margin);
                font.drawCentred(cr, text, width / 2.0, height / 2.0, size, style);
            }};
}

Picture Painters::banner(const std::string& name, int width, int height, const std::string& text,
                         const TextStyle& style) {
    return {name, width, height, [=](cairo_t* cr, const Lettering& font) {
                Brush brush(cr);
                double radius = height * 0.35;
                brush.roundedRect(4, 4, width - 8, height - 8, radius);
                // The stroke below reuses the same path, so the fill has to leave it in place.
                brush.fillVertical(4, height - 4, Palette::kPanel, Palette::kBackdropBottom, 0.92);
                brush.setSource(Palette::kButtonRim);
                cairo_set_line_width(cr, 4.0);
                cairo_stroke(cr);
                double size = font.fit(cr, text, height * 0.6, width - 60, height - 40);
                font.drawCentred(cr, text, width / 2.0, height / 2.0, size, style);
            }};
}

Picture Painters::iconButton(const std::string& name, int width, int height, Icon icon,
                             const std::string& caption) {
    return {name, width, height, [=](cairo_t* cr, const Lettering& font) {
                Brush brush(cr);
                brush.button(0, 0, width, height);
                double iconSize = height * 0.52;
                double iconX = height * 0.55;
                brush.icon(icon, iconX, height / 2.0 - 2, iconSize);
                // The icon reaches half its size from iconX, so 0.7 leaves a gap of a fifth. At
                // 440 x 112 the icon ends near 91, left is about 102 and room about 322. The width
                // must exceed roughly 0.914 * height + 16 for room to be positive.
                double left = iconX + iconSize * 0.7;
                double room = width - left - 16;
                double size = font.fit(cr, caption, height * 0.4, room, height * 0.5);
                font.drawCentred(cr, caption, left + room / 2.0, height / 2.0 - 2, size,
                                 Lettering::onButton());
            }};
}

Picture Painters::textButton(const std::string& name, int width, int height,
                             const std::string& caption) {
    return {name, width, height, [=](cairo_t* cr, const Lettering& font) {
                Brush brush(cr);
                brush.button(0, 0, width, height);
                double size = font.fit(cr, caption, height * 0.5, width - 40, height * 0.55);
                // Raised by 2 pixels like the captions of iconButton, so both kinds line up side
                // by side.
                font.drawCentred(cr, caption, width / 2.0, height / 2.0 - 2, size,
                                 Lettering::onButton());
            }};
}

Picture Painters::roundButton(const std::string& name, int diameter, Icon icon) {
    // The font parameter is unnamed because there is no text, but the painter's signature requires
    // it.
    return {name, diameter, diameter, [=](cairo_t* cr, const Lettering&) {
                Brush brush(cr);
                brush.roundButton(diameter / 2.0, diameter / 2.0, diameter);
                brush.icon(icon, diameter / 2.0, diameter / 2.0 - 1, diameter * 0.5);
            }};
}

} // namespace art
