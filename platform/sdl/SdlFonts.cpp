/*
 * Draws text into pixel images with SDL_ttf. Each render looks its font up in a cache keyed by
 * path and size, opening it on first use, then copies the drawn surface into the caller's image.
 */
#include "platform/sdl/SdlFonts.h"

#include "platform/sdl/SdlPixels.h"

#include <SDL_ttf.h>

namespace backend {

SdlFonts::SdlFonts() : ready_(TTF_Init() == 0) {}

SdlFonts::~SdlFonts() {
    // Fonts have to be closed before TTF_Quit; failed opens sit in the map as null.
    for (auto& [key, font] : fonts_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    fonts_.clear();
    if (ready_) {
        TTF_Quit();
    }
}

TTF_Font* SdlFonts::font(const std::string& path, int pointSize) {
    auto key = std::make_pair(path, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        return it->second;
    }
    // A size of zero or less counts as a failed open and is cached as one.
    TTF_Font* opened = pointSize > 0 ? TTF_OpenFont(path.c_str(), pointSize) : nullptr;
    fonts_.emplace(std::move(key), opened);
    return opened;
}

bool SdlFonts::render(const std::string& fontPath, int pointSize, const std::string& text,
                      engine::PixelImage& out) {
    if (!ready_) {
        return false;
    }
    TTF_Font* f = font(fontPath, pointSize);
    if (!f) {
        return false;
    }
    if (text.empty()) {
        out = engine::PixelImage{};
        return true;
    }
    const SDL_Color white{255, 255, 255, 255};
    // Wrap length 0 breaks lines at '\n' only; the plain call would draw the
    // newline as a missing-glyph box.
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    // A failed render leaves surface null: the conversion then returns false, and SDL_FreeSurface
    // ignores null.
    bool ok = surfaceToPixelImage(surface, out);
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace backend
