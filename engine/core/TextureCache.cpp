#include "engine/core/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Texture.h"

#include <algorithm>
#include <filesystem>
#include <vector>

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
        it->second.lastUse = ++uses_;
        return it->second.texture;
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
    textures_[name] = {texture, ++uses_};
    return texture;
}

void TextureCache::refreshDensity() {
    const int density = wantedDensity();
    for (auto& [name, entry] : textures_) {
        Texture* texture = entry.texture.get();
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
    preloads_.clear();
}

size_t TextureCache::bytesOf(const Texture& t) {
    return static_cast<size_t>(t.getWidth()) * t.getHeight() * t.getDensity() * t.getDensity() * 4;
}

size_t TextureCache::unusedBytes() const {
    size_t bytes = 0;
    for (const auto& [name, entry] : textures_) {
        if (entry.texture.use_count() == 1) {
            bytes += bytesOf(*entry.texture);
        }
    }
    return bytes;
}

void TextureCache::preload(std::vector<std::string> names) {
    preloads_.assign(names.begin(), names.end());
    preloadWait_ = kPreloadWaitFrames;
}

void TextureCache::preloadStep() {
    if (preloadWait_ > 0) {
        --preloadWait_;
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    while (!preloads_.empty()) {
        const std::string name = std::move(preloads_.front());
        preloads_.pop_front();
        // Neither a picture already here nor a missing one costs a frame,
        // and the scene that names a missing one reports it.
        if (textures_.count(name) || (files->fullPathForFilename(name).empty() &&
                                      files->fullPathForFilename(doubleSizePath(name)).empty())) {
            continue;
        }
        if (unusedBytes() >= keptBytes_) {
            preloads_.clear();
            return;
        }
        addImage(name);
        return;
    }
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::map<std::string, Entry>::iterator> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.use_count() == 1) {
            unused.push_back(it);
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse > b->second.lastUse; });
    size_t kept = 0;
    for (const auto& it : unused) {
        const Texture& t = *it->second.texture;
        const size_t bytes =
            static_cast<size_t>(t.getWidth()) * t.getHeight() * t.getDensity() * t.getDensity() * 4;
        if (kept + bytes <= keptBytes_) {
            kept += bytes;
        } else {
            textures_.erase(it);
        }
    }
}

} // namespace engine
