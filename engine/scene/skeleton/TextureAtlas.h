// The regions of a skeleton's pictures on its atlas pages, read from a
// .atlas text file of our own, one statement a line ('#' starts a comment):
//
//   page skeleton.png            a page image, relative to the .atlas file
//   region NAME X Y WIDTH HEIGHT a region of the page above, in its pixels
//                                from the top-left corner
//
// Every region belongs to the last page named before it. A region before any
// page, a repeated region name, a non-whole or negative number, an empty
// size or an unknown statement makes the file malformed.
#pragma once

#include "engine/base/Rect.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

struct AtlasRegion {
    int page = 0;
    Rect rect;
};

struct TextureAtlas {
    std::vector<std::string> pages;
    std::map<std::string, AtlasRegion> regions;

    // False with a short reason in `error` when the text is malformed.
    static bool parse(const std::string& text, TextureAtlas& out, std::string& error);
};

} // namespace engine
