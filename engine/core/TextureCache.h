// Textures by the asset name they were loaded from, so each picture is
// decoded once. Emptying the cache only drops its references: a texture
// still shown by a sprite lives until that sprite lets go of it.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

class TextureCache {
public:
    // Null (after one log line per name) when the file is missing or bad.
    std::shared_ptr<Texture> addImage(const std::string& name);
    void removeAllTextures();
    // Drops the textures no node uses any more.
    void removeUnusedTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
