/*
 * Loads pictures by name into one map and decides which of them stay in memory. Callers get a
 * shared_ptr while the map keeps its own, so a use count of 1 marks a texture as unused, and both
 * eviction routines rest on that test. The counter uses_ stamps entries in place of a clock. The
 * preload list feeds addImage one picture at a time, and its ranks steer what makeRoomForPreload
 * and removeUnusedTextures drop.
 */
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
    // Without a view, as before a window exists, the answer is 1.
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
    // At density 1 this gives false, which is why refreshDensity leaves a picture shipped only as
    // its double-size drawing at density 2.
    if (path.empty()) {
        // Only the double-size drawing was shipped: it serves both densities.
        return density == 2 && decodeDoubleOnly(name, image);
    }
    if (density == 2) {
        path = doubleSizePath(path);
        std::error_code ec;
        // With the error code passed in, a path that cannot be examined counts as absent instead
        // of throwing.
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

// Failures are not cached, so a later call for the same name looks for the file again.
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
    // A double-size drawing that is absent, undecodable or empty is no error while the plain one
    // exists: texture stays null and the plain drawing is tried below.
    if ((wantedDensity() == 2 || !plain) && decode(name, 2, image) && image.width > 0 &&
        image.height > 0) {
        // Null here too when a side is odd, since 101 pixels cannot be halved into design pixels.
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
    // Only non-null textures get this far, so the loops over textures_ dereference entries without
    // a check.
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
            // The pixels change inside the existing Texture, so nodes holding it need no new
            // pointer. If the sizes differ, the call changes nothing and the old density stays.
            texture->replaceImage(image, density);
        }
    }
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    // Names still queued would otherwise be decoded into the emptied cache by later steps.
    cancelPreload();
}

void TextureCache::touchShown() {
    for (auto& [name, entry] : textures_) {
        if (entry.texture.use_count() > 1) {
            entry.lastUse = ++uses_;
        }
    }
}

size_t TextureCache::bytesOf(const Texture& t) {
    // Four bytes a pixel, with density counted once for each axis: 100 x 50 at density 2 is 200 x
    // 100 pixels, 80000 bytes. Widening the first factor keeps the product out of int.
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
    preloads_ = std::move(names);
    preloadRanks_.clear();
    for (size_t i = 0; i < preloads_.size(); ++i) {
        // emplace keeps the first rank of a repeated name: for a, b, a the ranks are a 0 and b 1.
        preloadRanks_.emplace(preloads_[i], i);
    }
    nextPreload_ = 0;
    preloadWait_ = kPreloadWaitFrames;
}

void TextureCache::cancelPreload() {
    preloads_.clear();
    preloadRanks_.clear();
    nextPreload_ = 0;
}

void TextureCache::preloadStep() {
    if (preloadWait_ > 0) {
        --preloadWait_;
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    while (nextPreload_ < preloads_.size()) {
        // Advanced before the attempt, so a picture that fails to decode does not hold up the ones
        // behind it.
        const size_t rank = nextPreload_++;
        const std::string name = preloads_[rank];
        // Neither a picture already here nor a missing one costs a frame,
        // and the scene that names a missing one reports it.
        if (textures_.count(name) || (files->fullPathForFilename(name).empty() &&
                                      files->fullPathForFilename(doubleSizePath(name)).empty())) {
            continue;
        }
        // Held by nothing but the cache once decoded, it counts as unused.
        const bool decoded = addImage(name) != nullptr;
        if (decoded && !makeRoomForPreload(rank)) {
            // Its size shows only once it is decoded: it goes again, and so
            // do the less likely ones after it.
            textures_.erase(name);
            // This clears the ranks as well, so pictures already decoded ahead are from now on
            // judged by last use alone.
            cancelPreload();
        }
        return;
    }
}

// The picture just decoded has this very rank, so it is never a candidate itself, nor is one named
// before it. What is evicted stays evicted even when the result is false.
bool TextureCache::makeRoomForPreload(size_t rank) {
    size_t unused = unusedBytes();
    if (unused <= keptBytes_) {
        return true;
    }
    // Ordered by how much each matters: not named (oldest use first), then
    // named after `rank` (the last named first).
    struct Candidate {
        bool named;
        uint64_t order;
        std::map<std::string, Entry>::iterator it;
    };
    std::vector<Candidate> candidates;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.use_count() != 1) {
            continue;
        }
        auto ranked = preloadRanks_.find(it->first);
        if (ranked == preloadRanks_.end()) {
            candidates.push_back({false, it->second.lastUse, it});
        } else if (ranked->second > rank) {
            // Subtracting reverses the order: rank 5 gives a smaller value than rank 3 and so is
            // dropped first.
            candidates.push_back({true, UINT64_MAX - ranked->second, it});
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.named != b.named ? !a.named : a.order < b.order;
    });
    for (const Candidate& c : candidates) {
        if (unused <= keptBytes_) {
            break;
        }
        unused -= bytesOf(*c.it->second.texture);
        // Erasing from a map invalidates only the erased iterator, so the remaining candidates
        // stay usable; the size has to be read before this.
        textures_.erase(c.it);
    }
    return unused <= keptBytes_;
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::map<std::string, Entry>::iterator> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.use_count() == 1) {
            unused.push_back(it);
        }
    }
    // What the scene just entered names ahead goes first, in its order;
    // then the most recently used.
    auto rankOf = [this](const std::string& name) {
        auto ranked = preloadRanks_.find(name);
        // SIZE_MAX puts unnamed pictures behind every ranked one.
        return ranked == preloadRanks_.end() ? SIZE_MAX : ranked->second;
    };
    std::sort(unused.begin(), unused.end(), [&rankOf](const auto& a, const auto& b) {
        const size_t ra = rankOf(a->first);
        const size_t rb = rankOf(b->first);
        return ra != rb ? ra < rb : a->second.lastUse > b->second.lastUse;
    });
    size_t kept = 0;
    for (const auto& it : unused) {
        const size_t bytes = bytesOf(*it->second.texture);
        // A picture that does not fit is dropped without ending the search: with a budget of 12 MB
        // and sizes 8, 6 and 3 in order, the 8 and the 3 stay.
        if (kept + bytes <= keptBytes_) {
            kept += bytes;
        } else {
            textures_.erase(it);
        }
    }
}

} // namespace engine
