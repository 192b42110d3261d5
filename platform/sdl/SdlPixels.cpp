#include "platform/sdl/SdlPixels.h"

#include <SDL.h>
#include <cstring>

namespace backend {

bool surfaceToPixelImage(SDL_Surface* surface, engine::PixelImage& out) {
    if (!surface) {
        return false;
    }
    // Converting also turns a colour key or a palette's transparency into
    // alpha, so indexed PNGs keep their transparent pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        return false;
    }
    engine::PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + rowBytes * static_cast<size_t>(y),
                    src + static_cast<ptrdiff_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out = std::move(image);
    return true;
}

} // namespace backend
