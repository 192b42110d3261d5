/*
 * Reads the atlas text line by line in a single pass, choosing by the first word of each line.
 * Order matters, because a region takes the index of the latest page. The first malformed line
 * ends the parse and leaves `out` partly filled, so its contents count only when the result is
 * true.
 */
#include "engine/scene/skeleton/TextureAtlas.h"

#include <sstream>

namespace engine {

namespace {

bool readRegion(std::istringstream& words, std::string& name, int (&v)[4]) {
    if (!(words >> name)) {
        return false;
    }
    for (int& n : v) {
        std::string word;
        // Digits only, so "-5" and "1.5" are refused. The six-digit limit keeps the value at
        // 999999 or less, which std::stoi can convert without throwing.
        if (!(words >> word) || word.find_first_not_of("0123456789") != std::string::npos ||
            word.size() > 6) {
            return false;
        }
        n = std::stoi(word);
    }
    std::string extra;
    // A further word on the line is refused, and so is a zero width or height; x and y may be 0.
    return !(words >> extra) && v[2] > 0 && v[3] > 0;
}

} // namespace

bool TextureAtlas::parse(const std::string& text, TextureAtlas& out, std::string& error) {
    out = TextureAtlas();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string where = "line " + std::to_string(number) + ": ";
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string statement;
        // Blank and comment-only lines are skipped after being counted, so error messages match
        // the file's own numbering.
        if (!(words >> statement)) {
            continue;
        }
        if (statement == "page") {
            std::string file, extra;
            if (!(words >> file) || (words >> extra)) {
                error = where + "page needs one file name";
                return false;
            }
            out.pages.push_back(file);
        } else if (statement == "region") {
            std::string name;
            int v[4];
            if (out.pages.empty()) {
                error = where + "region before any page";
                return false;
            }
            if (!readRegion(words, name, v)) {
                error = where + "region needs a name, x, y, width and height";
                return false;
            }
            AtlasRegion region{static_cast<int>(out.pages.size()) - 1,
                               Rect(static_cast<float>(v[0]), static_cast<float>(v[1]),
                                    static_cast<float>(v[2]), static_cast<float>(v[3]))};
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // name shows up.
            if (!out.regions.emplace(name, region).second) {
                error = where + "repeated region " + name;
                return false;
            }
        } else {
            error = where + "unknown statement " + statement;
            return false;
        }
    }
    if (out.pages.empty()) {
        error = "no page";
        return false;
    }
    return true;
}

} // namespace engine
