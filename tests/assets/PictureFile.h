// A generated picture read back with SDL_image, independent of the engine and
// of the generator: its size and straight RGBA pixels, (x, y) from the top
// left. Also where an asset name resolves under the build's asset roots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

class PictureFile {
public:
    // Empty (ok() false) when the file cannot be decoded.
    explicit PictureFile(const std::string& path);

    bool ok() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // (x, y) clamped to the picture.
    Pixel at(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

// The build's asset roots, in search order.
std::vector<std::string> assetRoots();
// The first root's file of that name, or "" when no root has it.
std::string findAsset(const std::string& name);

} // namespace testsupport
