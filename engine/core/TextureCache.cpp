#include "engine/core/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Platform.h"
#include "engine/core/Texture.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) {
        return it->second;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    PixelImage image;
    std::shared_ptr<Texture> texture;
    if (!path.empty() && platform().decodeImage(path, image)) {
        texture = Texture::createFromImage(image, name);
    }
    if (!texture) {
        files->reportMissing(name);
        return nullptr;
    }
    textures_[name] = texture;
    return texture;
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

} // namespace engine
