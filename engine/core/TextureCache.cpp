#include "engine/core/TextureCache.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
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
    if (path.empty()) {
        files->reportMissing(name);
        return nullptr;
    }
    // It is there, so the trouble is in what it holds.
    PixelImage image;
    if (!platform().decodeImage(path, image)) {
        files->reportMalformed(name, "not a picture that can be decoded");
        return nullptr;
    }
    if (image.width <= 0 || image.height <= 0) {
        files->reportMalformed(name, "a picture with no pixels");
        return nullptr;
    }
    std::shared_ptr<Texture> texture = Texture::createFromImage(image, name);
    if (!texture) {
        log(LogPriority::Warn, "engine", "no texture for " + name);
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
