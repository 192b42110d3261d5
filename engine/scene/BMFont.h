// A bitmap font in the BMFont text format (.fnt): "common" gives the line
// height, "page" lines name the page images (relative to the .fnt file),
// "char" lines place each glyph on a page, "kerning" lines adjust pairs.
// Every number read is whole and bounded: ids of glyphs and kerning pairs
// are code points (0 to 0x10FFFF), page ids 0 to 63, the line height 1 to
// 1000000, places and sizes 0 to 1000000, offsets, advances and amounts
// within +/- 1000000. A number out of its bounds makes the file malformed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Texture;

struct BMGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

class BMFont {
public:
    // Parses the text of a .fnt file; false if it has no common line, no
    // page or no glyph, or a number out of bounds (`error` says which).
    // Page names come back as written (relative to the .fnt file).
    bool parse(const std::string& text, std::string& error);
    bool parse(const std::string& text);
    // Loads the font named by an asset path; null when missing
    // or malformed, after one log line.
    static std::shared_ptr<BMFont> load(const std::string& fntFile);

    int lineHeight = 0;
    int base = 0;
    std::vector<std::string> pageFiles;
    std::vector<std::shared_ptr<Texture>> pages;
    std::map<int, BMGlyph> glyphs;
    std::map<std::pair<int, int>, int> kerning;
};

} // namespace engine
