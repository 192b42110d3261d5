// A picture uploaded to the platform, with its size in design pixels. Shared
// by the nodes that show it and by the TextureCache; released with its last
// owner. A picture of density 2 has twice as many pixels each way as its
// size says (the double-size drawing a HiDPI window shows); everything that
// places or cuts it works in its size, so the density never shows.
#pragma once

#include "engine/core/RenderQueue.h"

#include <memory>
#include <string>

namespace engine {

struct PixelImage;

class Texture {
public:
    // Null when the platform cannot make a texture of it, or the image's
    // sides are not a whole multiple of `density`.
    static std::shared_ptr<Texture> createFromImage(const PixelImage& image, std::string name,
                                                    int density = 1);
    Texture(TextureId id, int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId getId() const { return id_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::string& getName() const { return name_; }
    int getDensity() const { return density_; }

    // Shows `image` from now on, at `density`, if that is the same size in
    // design pixels; false (and nothing changes) otherwise.
    bool replaceImage(const PixelImage& image, int density);

private:
    TextureId id_;
    int width_;
    int height_;
    std::string name_;
    int density_ = 1;
};

} // namespace engine
