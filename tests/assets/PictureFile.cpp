/*
 * Decodes a picture into one tightly packed RGBA array and finds asset files under the build's
 * colon-separated roots. The constructor does all the decoding, and a failure leaves the size at
 * 0; at() only indexes the array, so ok() has to be checked before it is called.
 */
#include "assets/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace testsupport {

PictureFile::PictureFile(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (raw == nullptr) {
        return;
    }
    // RGBA32 names a byte order, not a packed integer, so the bytes are r, g, b, a on any machine,
    // as at() reads them.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) {
        return;
    }
    width_ = s->w;
    height_ = s->h;
    rgba_.resize(static_cast<size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
        // Copied row by row, since a surface's pitch may be larger than w * 4.
        std::memcpy(&rgba_[static_cast<size_t>(y) * s->w * 4],
                    static_cast<uint8_t*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w) * 4);
    }
    SDL_FreeSurface(s);
}

Pixel PictureFile::at(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<std::string> assetRoots() {
    std::vector<std::string> roots;
    std::stringstream in(TESSELLON_ASSET_ROOTS);
    for (std::string root; std::getline(in, root, ':');) {
        if (!root.empty()) {
            roots.push_back(root);
        }
    }
    return roots;
}

std::string findAsset(const std::string& name) {
    for (const std::string& root : assetRoots()) {
        std::filesystem::path path = std::filesystem::path(root) / name;
        if (std::filesystem::exists(path)) {
            return path.string();
        }
    }
    return "";
}

} // namespace testsupport
