/*
 * Decodes an image file into one packed RGBA buffer and compares pictures by sampling it. The
 * constructor sets size and pixels together or leaves both empty, and ok(), at() and shownShare()
 * depend on that. shownShare() reads both pictures through at(), so it needs no bounds checks of
 * its own.
 */
#include "support/Picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace testsupport {

bool sameColour(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Picture::Picture(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw == nullptr) {
        return;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, which is how at()
    // reads them.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) {
        return;
    }
    width_ = s->w;
    height_ = s->h;
    const size_t rowBytes = static_cast<size_t>(s->w) * 4;
    rgba_.resize(rowBytes * s->h);
    // SDL may pad a row, so pitch can exceed width * 4; copying row by row drops the padding.
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(&rgba_[y * rowBytes], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    rowBytes);
    }
    SDL_FreeSurface(s);
}

Pixel Picture::at(int x, int y) const {
    if (!ok()) {
        return {};
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

double shownShare(const Picture& screen, const Picture& picture, int x, int y, int step) {
    // The design y counts up and pixel rows count down: on a screen 1280 high, a picture 100 high
    // centred at y = 1210 has its top row at 1280 - 1210 - 50 = 20.
    const int left = x - picture.width() / 2;
    const int top = (screen.height() - y) - picture.height() / 2;
    int opaque = 0;
    int same = 0;
    for (int py = 0; py < picture.height(); py += step) {
        for (int px = 0; px < picture.width(); px += step) {
            const Pixel p = picture.at(px, py);
            if (p.a != 255) {
                continue;
            }
            ++opaque;
            same += sameColour(p, screen.at(left + px, top + py), 3);
        }
    }
    return opaque == 0 ? -1 : static_cast<double>(same) / opaque;
}

} // namespace testsupport
