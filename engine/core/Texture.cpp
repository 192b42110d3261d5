/*
 * Uploads decoded images to the platform and holds the resulting texture id until the destructor
 * hands it back. The stored size is the pixel size divided by the density, so a replacement image
 * may change the density but not the size.
 */
#include "engine/core/Texture.h"

#include "engine/core/Platform.h"

namespace engine {

namespace {

bool fitsDensity(const PixelImage& image, int density) {
    // Density is tested first because the remainders would divide by zero. An image 101 pixels
    // wide fails at density 2.
    return density >= 1 && image.width > 0 && image.height > 0 && image.width % density == 0 &&
           image.height % density == 0;
}

} // namespace

std::shared_ptr<Texture> Texture::createFromImage(const PixelImage& image, std::string name,
                                                  int density) {
    if (!fitsDensity(image, density)) {
        return nullptr;
    }
    TextureId id = platform().createTexture(image);
    if (id == 0) {
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(id, image.width / density, image.height / density,
                                             std::move(name));
    texture->density_ = density;
    return texture;
}

bool Texture::replaceImage(const PixelImage& image, int density) {
    if (!fitsDensity(image, density) || image.width / density != width_ ||
        image.height / density != height_) {
        return false;
    }
    // The new texture is made before the old one is destroyed, so a failed upload leaves the old
    // picture in use.
    TextureId id = platform().createTexture(image);
    if (id == 0) {
        return false;
    }
    platform().destroyTexture(id_);
    id_ = id;
    density_ = density;
    return true;
}

Texture::Texture(TextureId id, int width, int height, std::string name)
    : id_(id), width_(width), height_(height), name_(std::move(name)) {}

Texture::~Texture() {
    platform().destroyTexture(id_);
}

} // namespace engine
