#include "platform/sdl/SdlPixels.h"

#include <SDL.h>
#include <cstring>

namespace backend {

namespace {

// Each row appended in turn, so the pixels are written once, never zeroed
// first: a picture is decoded at every scene change that lost it.
void copyRows(const SDL_Surface* surface, engine::PixelImage& image) {
    const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.clear();
    image.rgba.reserve(rowBytes * static_cast<size_t>(surface->h));
    const auto* src = static_cast<const uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const uint8_t* row = src + static_cast<ptrdiff_t>(y) * surface->pitch;
        image.rgba.insert(image.rgba.end(), row, row + rowBytes);
    }
}

} // namespace

bool surfaceToPixelImage(SDL_Surface* surface, engine::PixelImage& out) {
    if (!surface) {
        return false;
    }
    engine::PixelImage image;
    // A decoded RGBA picture is already in the engine's layout; anything else
    // is converted, which also turns a colour key or a palette's
    // transparency into alpha, so indexed PNGs keep their transparent pixels.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_HasColorKey(surface)) {
        SDL_LockSurface(surface);
        copyRows(surface, image);
        SDL_UnlockSurface(surface);
    } else {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        if (!rgba) {
            return false;
        }
        SDL_LockSurface(rgba);
        copyRows(rgba, image);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    out = std::move(image);
    return true;
}

} // namespace backend
