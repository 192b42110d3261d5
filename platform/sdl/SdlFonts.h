// TrueType text through SDL_ttf: one open font per (file, point size), kept
// until the platform closes. Text comes out white on transparent, straight
// alpha, so a label's tint colours it.
#pragma once

#include "engine/core/Platform.h"

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace backend {

class SdlFonts {
public:
    SdlFonts();
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Empty text gives true and a 0 x 0 image (there is nothing to draw, but
    // the font is fine); a font that cannot be opened gives false. A '\n'
    // starts a new line.
    bool render(const std::string& fontPath, int pointSize, const std::string& text,
                engine::PixelImage& out);

private:
    TTF_Font* font(const std::string& path, int pointSize);

    bool ready_ = false;
    // A font that failed to open is kept as nullptr so it is not retried.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

} // namespace backend
