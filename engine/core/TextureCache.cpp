#include "engine/core/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Texture.h"

#include <filesystem>

namespace engine {

int TextureCache::wantedDensity() {
    const GLView* view = Director::getInstance()->getOpenGLView();
    return view && view->getScaleX() >= kDoubleSizeScale ? 2 : 1;
}

std::string TextureCache::doubleSizePath(const std::string& path) {
    std::filesystem::path file(path);
    file.replace_filename(file.stem().string() + "@2x" + file.extension().string());
    return file.string();
}

bool TextureCache::decode(const std::string& name, int density, PixelImage& image) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(name);
    if (path.empty()) {
        // Only the double-size drawing was shipped: it serves both densities.
        return density == 2 && decodeDoubleOnly(name, image);
    }
    if (density == 2) {
        path = doubleSizePath(path);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            return false;
        }
    }
    return platform().decodeImage(path, image);
}

bool TextureCache::decodeDoubleOnly(const std::string& name, PixelImage& image) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(doubleSizePath(name));
    return !path.empty() && platform().decodeImage(path, image);
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) {
        return it->second;
    }
    FileUtils* files = FileUtils::getInstance();
    const bool plain = !files->fullPathForFilename(name).empty();
    if (!plain && files->fullPathForFilename(doubleSizePath(name)).empty()) {
        files->reportMissing(name);
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    PixelImage image;
    if ((wantedDensity() == 2 || !plain) && decode(name, 2, image) && image.width > 0 &&
        image.height > 0) {
        texture = Texture::createFromImage(image, name, 2);
    }
    if (!texture && !plain) {
        files->reportMalformed(name, "a double-size drawing that cannot be decoded");
        return nullptr;
    }
    if (!texture) {
        // It is there, so the trouble is in what it holds.
        image = {};
        if (!decode(name, 1, image)) {
            files->reportMalformed(name, "not a picture that can be decoded");
            return nullptr;
        }
        if (image.width <= 0 || image.height <= 0) {
            files->reportMalformed(name, "a picture with no pixels");
            return nullptr;
        }
        texture = Texture::createFromImage(image, name);
    }
    if (!texture) {
        log(LogPriority::Warn, "engine", "no texture for " + name);
        return nullptr;
    }
    textures_[name] = texture;
    return texture;
}

void TextureCache::refreshDensity() {
    const int density = wantedDensity();
    for (auto& [name, texture] : textures_) {
        if (texture->getDensity() == density) {
            continue;
        }
        // A picture with no double-size drawing stays as it is.
        PixelImage image;
        if (decode(name, density, image)) {
            texture->replaceImage(image, density);
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures_, [](const auto& kv) { return kv.second.use_count() == 1; });
}

} // namespace engine
