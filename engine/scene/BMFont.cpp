#include "engine/scene/BMFont.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextureCache.h"

#include <filesystem>
#include <sstream>

namespace engine {

namespace {

// The value of key=value in a line of the format; quotes are stripped.
bool field(const std::string& line, const std::string& key, std::string& out) {
    std::string needle = " " + key + "=";
    size_t at = (" " + line).find(needle);
    if (at == std::string::npos) {
        return false;
    }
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

int intField(const std::string& line, const std::string& key) {
    std::string v;
    if (!field(line, key, v)) {
        return 0;
    }
    try {
        return std::stoi(v);
    } catch (...) {
        return 0;
    }
}

} // namespace

bool BMFont::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        std::string tag = line.substr(0, line.find(' '));
        if (tag == "common") {
            lineHeight = intField(line, "lineHeight");
            base = intField(line, "base");
            haveCommon = lineHeight > 0;
        } else if (tag == "page") {
            std::string file;
            int id = intField(line, "id");
            if (field(line, "file", file) && id >= 0 && id < 64) {
                if (static_cast<int>(pageFiles.size()) <= id) {
                    pageFiles.resize(id + 1);
                }
                pageFiles[id] = file;
            }
        } else if (tag == "char") {
            BMGlyph g;
            g.x = intField(line, "x");
            g.y = intField(line, "y");
            g.width = intField(line, "width");
            g.height = intField(line, "height");
            g.xoffset = intField(line, "xoffset");
            g.yoffset = intField(line, "yoffset");
            g.xadvance = intField(line, "xadvance");
            g.page = intField(line, "page");
            glyphs[intField(line, "id")] = g;
        } else if (tag == "kerning") {
            kerning[{intField(line, "first"), intField(line, "second")}] = intField(line, "amount");
        }
    }
    return haveCommon && !glyphs.empty() && !pageFiles.empty();
}

std::shared_ptr<BMFont> BMFont::load(const std::string& fntFile) {
    auto font = std::make_shared<BMFont>();
    auto parse = [&font](const std::string& text, std::string& error) {
        error = "no common line with a line height, or no glyph";
        return font->parse(text);
    };
    if (!FileUtils::getInstance()->parseContents(fntFile, parse)) {
        return nullptr;
    }
    std::string dir = std::filesystem::path(fntFile).parent_path().string();
    for (const std::string& page : font->pageFiles) {
        std::string name = dir.empty() ? page : dir + "/" + page;
        font->pages.push_back(Director::getInstance()->getTextureCache()->addImage(name));
    }
    return font;
}

} // namespace engine
