// Every asset file the game names, by kind, in one list: the pictures, the
// fonts, the sounds, the particle and skeleton files. The build's generators
// must produce each one, and the asset test walks this list; a scene may also
// use it to preload what it shows.
#pragma once

#include <string>
#include <vector>

enum class AssetKind {
    Picture,    // PNG or JPEG, loaded as a texture
    TrueType,   // a .ttf font for text labels
    BitmapFont, // a BMFont .fnt with its page pictures
    Sound,      // an MP3 for the music channel or an effect
    Particle,   // a particle description (.plist)
    Skeleton,   // a skeleton (.json) or its texture atlas (.atlas)
};

struct AssetEntry {
    AssetKind kind;
    std::string path;
};

class AssetCatalog {
public:
    // All entries, grouped by kind in the order of the enum; no path twice.
    static const std::vector<AssetEntry>& all();
    static std::vector<std::string> paths(AssetKind kind);
};
