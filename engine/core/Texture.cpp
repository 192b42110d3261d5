#include "engine/core/Texture.h"

#include "engine/core/Platform.h"

namespace engine {

std::shared_ptr<Texture> Texture::createFromImage(const PixelImage& image, std::string name) {
    if (image.width <= 0 || image.height <= 0) {
        return nullptr;
    }
    TextureId id = platform().createTexture(image);
    if (id == 0) {
        return nullptr;
    }
    return std::make_shared<Texture>(id, image.width, image.height, std::move(name));
}

Texture::Texture(TextureId id, int width, int height, std::string name)
    : id_(id), width_(width), height_(height), name_(std::move(name)) {}

Texture::~Texture() {
    platform().destroyTexture(id_);
}

} // namespace engine
