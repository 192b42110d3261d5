// A picture file (PNG or JPEG) read back with SDL_image, independent of the
// engine and of whatever wrote it: its size and straight RGBA pixels, (x, y)
// from the top left like the screen. Screenshots and built art are both
// checked through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

// Whether red, green and blue each differ by at most `tolerance`. Alpha is
// left out: a screenshot is opaque all over, the art it is compared with
// need not be.
bool sameColour(Pixel a, Pixel b, int tolerance);

class Picture {
public:
    // Empty (ok() false) when the file is missing or cannot be decoded.
    explicit Picture(const std::string& path);

    bool ok() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // (x, y) clamped to the picture, so a probe at an edge never reads
    // outside it.
    Pixel at(int x, int y) const;
    // Rows top to bottom, four bytes per pixel, no padding.
    const std::vector<uint8_t>& rgba() const { return rgba_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> rgba_;
};

// Of the opaque pixels of `picture` (every `step`-th one across and down),
// the share `screen` shows in the same colour (within 3) with the picture
// centred on design point (x, y), y up from the screen's bottom edge; -1
// when the picture has no opaque pixel. A screenshot test asks this of the
// art the program draws, so it follows the art when the art changes.
double shownShare(const Picture& screen, const Picture& picture, int x, int y, int step = 1);

} // namespace testsupport
