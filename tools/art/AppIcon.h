// The program's icon, one picture at every size: four tiles of the game's
// colours on its dark backdrop. The window shows "icons/tessellon.png" from
// the asset tree; the desktop gets the hicolor theme's sizes, installed
// under share/icons/. Drawn on a 256-pixel grid and scaled.
#pragma once

#include "tools/art/Picture.h"

#include <string>
#include <vector>

namespace art {

class AppIcon {
public:
    AppIcon() = delete;

    // The desktop's name for the program: its .desktop file, its icon and
    // its AppStream metadata all go by it.
    static constexpr const char* kId = "org.tessellon.Tessellon";

    // The window's icon, an asset like any other picture.
    static Picture windowIcon();
    // The hicolor theme's sizes, in pixels.
    static const std::vector<int>& themeSizes();
    // <dir>/hicolor/<n>x<n>/apps/<kId>.png for every size; false (after a
    // message on stderr) if one could not be written.
    static bool writeTheme(const std::string& dir);

    // Fills size x size pixels from the origin.
    static void paint(cairo_t* cr, double size);
};

} // namespace art
