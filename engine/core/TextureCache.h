// Textures by the asset name they were loaded from, so each picture is
// decoded once. Emptying the cache only drops its references: a texture
// still shown by a sprite lives until that sprite lets go of it.
//
// After a scene change the pictures no node shows any more stay, those the
// new scene names ahead first and then the most recently used (the old
// scene's), up to a budget of decoded bytes, so going back
// to a scene does not decode its pictures again; the rest are dropped, so
// memory stays level however often scenes change. A scene may also name
// the pictures the next one is likely to show, the likeliest first: they are
// decoded ahead, one a frame, within the same budget, each in place of
// unused pictures that are named after it or not at all; the first that
// does not fit ends the preload.
//
// Where the view shows a design pixel on at least 1.5 device pixels, a
// picture is loaded from its double-size drawing, NAME@2x.EXT in the same
// folder as the file NAME.EXT resolves to (so an asset pack's own picture is
// never swapped for the built-in drawing), when there is one of exactly
// twice the size. Its size in design pixels stays that of the picture. A
// picture shipped only as its double-size drawing (the web page loads one
// density of pictures) is that drawing at every scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
struct PixelImage;

class TextureCache {
public:
    static constexpr float kDoubleSizeScale = 1.5f;
    // The decoded bytes of unused pictures kept across scene changes: the
    // frame's panels and a mode's pictures at the design size.
    static constexpr size_t kDefaultKeptBytes = 12u << 20;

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
    // Drops the textures no node uses any more, but for those the running
    // scene has asked to have decoded ahead (in its order) and then the most
    // recently used, up to the kept budget.
    void removeUnusedTextures();
    void setKeptBytes(size_t bytes) { keptBytes_ = bytes; }
    // Counts every picture a node shows now as just used: the director calls
    // it as a scene goes, so that scene's pictures outlast older ones.
    void touchShown();
    // Frames a preload waits before its first picture: the scene that asked
    // draws its first frames (the start's first of all) untouched.
    static constexpr int kPreloadWaitFrames = 30;
    // Replaces the pictures waiting to be decoded ahead by `names`, the
    // likeliest to be shown first.
    void preload(std::vector<std::string> names);
    // Decodes the next of them that is not cached yet; the director calls it
    // once a frame.
    void preloadStep();
    void cancelPreload();
    size_t getTextureCount() const { return textures_.size(); }

private:
    // False with `image` untouched when `name` has no file, or no file at
    // `density`.
    static bool decode(const std::string& name, int density, PixelImage& image);
    // NAME@2x.EXT wherever the search paths find it, for a NAME.EXT that none has.
    static bool decodeDoubleOnly(const std::string& name, PixelImage& image);
    static size_t bytesOf(const Texture& texture);
    size_t unusedBytes() const;
    // Drops unused pictures that matter less than the preload named at
    // `rank` (those named later, the last first, after those not named, the
    // least recently used first) until the unused ones fit the budget; false
    // when even that leaves them over it.
    bool makeRoomForPreload(size_t rank);

    struct Entry {
        std::shared_ptr<Texture> texture;
        // When it was last asked for or shown by a scene that went, in calls
        // to addImage and touchShown.
        uint64_t lastUse = 0;
    };

    std::map<std::string, Entry> textures_;
    uint64_t uses_ = 0;
    size_t keptBytes_ = kDefaultKeptBytes;
    std::vector<std::string> preloads_;
    // Each name's first place in preloads_.
    std::map<std::string, size_t> preloadRanks_;
    size_t nextPreload_ = 0;
    int preloadWait_ = 0;
};

} // namespace engine
