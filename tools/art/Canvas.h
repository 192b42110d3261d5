// A transparent picture of a given size with a Cairo context to draw on,
// written out as PNG, or as JPEG for opaque pictures.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    bool savePng(const std::string& path) const;
    // Alpha is dropped: the picture is taken as opaque.
    bool saveJpeg(const std::string& path, int quality) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

} // namespace art
