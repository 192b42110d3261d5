// Textures by the asset name they were loaded from, so each picture is
// decoded once. Emptying the cache only drops its references: a texture
// still shown by a sprite lives until that sprite lets go of it.
//
// Where the view shows a design pixel on at least 1.5 device pixels, a
// picture is loaded from its double-size drawing, NAME@2x.EXT in the same
// folder as the file NAME.EXT resolves to (so an asset pack's own picture is
// never swapped for the built-in drawing), when there is one of exactly
// twice the size. Its size in design pixels stays that of the picture. A
// picture shipped only as its double-size drawing (the web page loads one
// density of pictures) is that drawing at every scale.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;
struct PixelImage;

class TextureCache {
public:
    static constexpr float kDoubleSizeScale = 1.5f;

    // Null (after one log line per name) when the file is missing or bad.
    std::shared_ptr<Texture> addImage(const std::string& name);
    // Reloads each cached texture at the density the view now asks for; the
    // application calls it when the window changes size.
    void refreshDensity();
    // 2 when the director's view scales design pixels by kDoubleSizeScale or
    // more, else 1.
    static int wantedDensity();
    // "/a/newimg/1.png" -> "/a/newimg/1@2x.png".
    static std::string doubleSizePath(const std::string& path);
    void removeAllTextures();
    // Drops the textures no node uses any more.
    void removeUnusedTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    // False with `image` untouched when `name` has no file, or no file at
    // `density`.
    static bool decode(const std::string& name, int density, PixelImage& image);
    // NAME@2x.EXT wherever the search paths find it, for a NAME.EXT that none has.
    static bool decodeDoubleOnly(const std::string& name, PixelImage& image);

    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
