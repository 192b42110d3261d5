/*
 * Owns a Cairo image surface and its drawing context for one picture, and writes the finished
 * pixels out as PNG or JPEG.
 */
#include "tools/art/Canvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace art {

// Members initialise in declaration order, so surface_ must stay declared before cr_, which is
// created from it.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::savePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool Canvas::saveJpeg(const std::string& path, int quality) const {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface_);
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 24, SDL_PIXELFORMAT_RGB24);
    if (rgb == nullptr) {
        return false;
    }
    const unsigned char* src = cairo_image_surface_get_data(surface_);
    int srcStride = cairo_image_surface_get_stride(surface_);
    auto* dst = static_cast<unsigned char*>(rgb->pixels);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(src + y * srcStride);
        // Rows advance by stride and pitch, since either may include padding beyond the pixels.
        unsigned char* out = dst + y * rgb->pitch;
        for (int x = 0; x < width_; ++x) {
            // Cairo keeps native-endian ARGB; an opaque pixel needs no
            // un-premultiplying.
            uint32_t p = row[x];
            // RGB24 stores red, green, blue in byte order: 0xFF204060 becomes 20, 40, 60 in hex.
            out[3 * x + 0] = static_cast<unsigned char>((p >> 16) & 0xff);
            out[3 * x + 1] = static_cast<unsigned char>((p >> 8) & 0xff);
            out[3 * x + 2] = static_cast<unsigned char>(p & 0xff);
        }
    }
    bool ok = IMG_SaveJPG(rgb, path.c_str(), quality) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}

} // namespace art
