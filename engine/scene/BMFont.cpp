/*
 * Turns the text of a .fnt file into a line height, page names, glyph boxes and kerning pairs.
 * load() has the file's text passed to parse(), which goes line by line and picks the fields to
 * read by the first word. The numbers of a line go through a LineNumbers that shares one error
 * string with parse(), so the first bad number ends the loop. Once the text is accepted, load()
 * asks for one texture per page name, in page order, so a glyph's page number indexes both lists.
 */
#include "engine/scene/BMFont.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextureCache.h"

#include <charconv>
#include <filesystem>
#include <sstream>

namespace engine {

namespace {

// The value of key=value in a line of the format; quotes are stripped.
bool field(const std::string& line, const std::string& key, std::string& out) {
    // The space in front makes the key match only at the start of a word, so "id" is not found
    // inside "grid=". The line gets one too, for a key at its very start.
    std::string needle = " " + key + "=";
    size_t at = (" " + line).find(needle);
    if (at == std::string::npos) {
        return false;
    }
    // The minus 1 takes back the space added to the line: for "id" in `char id=65` the needle is
    // found at 5 and is 4 long, so the value starts at 8.
    size_t start = at + needle.size() - 1;
    if (start < line.size() && line[start] == '"') {
        size_t end = line.find('"', start + 1);
        out =
            line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    } else {
        size_t end = line.find_first_of(" \t\r", start);
        out = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return true;
}

constexpr int kMaxNumber = 1000000;
constexpr int kMaxCodePoint = 0x10FFFF;
constexpr int kMaxPages = 64;

// Reads the whole numbers of one line, each within its bounds; a missing
// key reads as 0. The first number that is not whole or not in bounds
// leaves a reason in `error`.
class LineNumbers {
public:
    LineNumbers(const std::string& line, std::string& error) : line_(line), error_(error) {}

    int get(const std::string& key, int low = -kMaxNumber, int high = kMaxNumber) {
        std::string v;
        // Once an error is set, later reads return 0 without looking, which keeps the first
        // message.
        if (!error_.empty() || !field(line_, key, v)) {
            return 0;
        }
        int out = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        // from_chars stops at the first character that is not part of the number, so "12.5" fails
        // the end test; an empty value or one too big for an int fails through ec.
        if (ec != std::errc() || end != v.data() + v.size() || out < low || out > high) {
            error_ = key + " must be a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high) + ", got '" + v + "'";
            return 0;
        }
        return out;
    }

private:
    const std::string& line_;
    std::string& error_;
};

} // namespace

bool BMFont::parse(const std::string& text) {
    std::string error;
    return parse(text, error);
}

bool BMFont::parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    error.clear();
    int lineNumber = 0;
    while (error.empty() && std::getline(in, line)) {
        ++lineNumber;
        LineNumbers numbers(line, error);
        std::string tag = line.substr(0, line.find(' '));
        if (tag == "common") {
            lineHeight = numbers.get("lineHeight", 1);
            base = numbers.get("base");
            // A missing lineHeight reads as 0 without an error, despite the lower bound of 1, so
            // it is caught here.
            haveCommon = lineHeight > 0;
        } else if (tag == "page") {
            std::string file;
            int id = numbers.get("id", 0, kMaxPages - 1);
            if (error.empty() && field(line, "file", file)) {
                if (static_cast<int>(pageFiles.size()) <= id) {
                    // Pages may come in any order: id 2 read first makes room for three names.
                    pageFiles.resize(id + 1);
                }
                pageFiles[id] = file;
            }
        } else if (tag == "char") {
            BMGlyph g;
            g.x = numbers.get("x", 0);
            g.y = numbers.get("y", 0);
            g.width = numbers.get("width", 0);
            g.height = numbers.get("height", 0);
            g.xoffset = numbers.get("xoffset");
            g.yoffset = numbers.get("yoffset");
            g.xadvance = numbers.get("xadvance");
            g.page = numbers.get("page", 0, kMaxPages - 1);
            int id = numbers.get("id", 0, kMaxCodePoint);
            glyphs[id] = g;
        } else if (tag == "kerning") {
            int first = numbers.get("first", 0, kMaxCodePoint);
            int second = numbers.get("second", 0, kMaxCodePoint);
            kerning[{first, second}] = numbers.get("amount");
        }
    }
    if (!error.empty()) {
        error = "line " + std::to_string(lineNumber) + ": " + error;
        return false;
    }
    if (!haveCommon || glyphs.empty() || pageFiles.empty()) {
        error = "no common line with a line height, or no glyph, or no page";
        return false;
    }
    return true;
}

std::shared_ptr<BMFont> BMFont::load(const std::string& fntFile) {
    auto font = std::make_shared<BMFont>();
    auto parse = [&font](const std::string& text, std::string& error) {
        return font->parse(text, error);
    };
    if (!FileUtils::getInstance()->parseContents(fntFile, parse)) {
        return nullptr;
    }
    std::string dir = std::filesystem::path(fntFile).parent_path().string();
    for (const std::string& page : font->pageFiles) {
        std::string name = dir.empty() ? page : dir + "/" + page;
        // Whatever addImage() returns is kept, so that pages stays in step with pageFiles.
        font->pages.push_back(Director::getInstance()->getTextureCache()->addImage(name));
    }
    return font;
}

} // namespace engine
