// A picture uploaded to the platform, with its size in pixels. Shared by the
// nodes that show it and by the TextureCache; released with its last owner.
#pragma once

#include "engine/core/RenderQueue.h"

#include <memory>
#include <string>

namespace engine {

struct PixelImage;

class Texture {
public:
    // Null when the platform cannot make a texture of it.
    static std::shared_ptr<Texture> createFromImage(const PixelImage& image, std::string name);
    Texture(TextureId id, int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId getId() const { return id_; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::string& getName() const { return name_; }

private:
    TextureId id_;
    int width_;
    int height_;
    std::string name_;
};

} // namespace engine
