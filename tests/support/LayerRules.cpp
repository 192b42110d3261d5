#include "support/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// The game's folders and their layers, each folder one layer.
struct Folder {
    const char* path;
    const char* layer;
};
const Folder kFolders[] = {
    {"engine/", "engine"},
    {"platform/sdl/", "platform/sdl"},
    {"platform/jni/", "platform/jni"},
    {"platform/web/", "platform/web"},
    {"app/", "services"},
    {"frame/", "frame"},
    {"menu/", "menu"},
    {"game/", "game"},
    {"main/", "main"},
    {"modes/common/", "rules"},
    {"modes/kit/", "kit"},
};

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The layer of a path relative to the root, "" outside the checked folders;
// a mode is "modes/<name>", its rules "modes/<name>/rules".
std::string layerOf(const std::string& path) {
    for (const Folder& folder : kFolders) {
        if (startsWith(path, folder.path)) {
            return folder.layer;
        }
    }
    static const std::regex mode(R"(^(modes/[^/]+)/((rules)/)?.)");
    std::smatch m;
    if (!std::regex_search(path, m, mode)) {
        return "";
    }
    return m[3].matched ? m[1].str() + "/rules" : m[1].str();
}

bool isModeRules(const std::string& layer) {
    return startsWith(layer, "modes/") && layer.ends_with("/rules");
}

bool isRules(const std::string& layer) {
    return layer == "rules" || isModeRules(layer);
}

// What a layer may include besides itself.
std::set<std::string> below(const std::string& layer) {
    const std::set<std::string> game = {"engine", "services", "rules", "frame"};
    if (layer == "engine" || layer == "rules") {
        return {};
    }
    if (isModeRules(layer)) {
        return {"rules"};
    }
    if (layer == "platform/sdl" || layer == "services") {
        return {"engine"};
    }
    if (layer == "frame") {
        return {"engine", "services"};
    }
    if (layer == "menu" || layer == "kit") {
        return game;
    }
    if (startsWith(layer, "modes/")) {
        return {"engine", "services", "rules", "frame", "kit", layer + "/rules"};
    }
    return {"*"}; // game, platform/jni, platform/web, main: the top, anything below
}

bool mayInclude(const std::string& from, const std::string& to) {
    if (to.empty() || to == from) {
        return true;
    }
    std::set<std::string> allowed = below(from);
    if (allowed.contains("*")) {
        // Even the top never reaches into the platform but through main (or
        // the web's main, which is the browser's platform on top of SDL's).
        return to != "platform/sdl" || from == "main" || from == "platform/web";
    }
    return allowed.contains(to);
}

// The standard library's headers have neither a folder nor an extension
// (<vector>, <cstdio>); a library's have one or the other.
bool isStandardHeader(const std::string& name) {
    return name.find_first_of("/.") == std::string::npos;
}

} // namespace

std::vector<std::string> layerViolations(const fs::path& root) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex angled(R"(^\s*#\s*include\s*<([^>]*)>)");
    std::vector<std::string> found;
    for (const char* folder :
         {"engine", "platform", "app", "frame", "menu", "game", "modes", "main"}) {
        if (!fs::exists(root / folder)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) {
                continue;
            }
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::string layer = layerOf(file);
            if (layer.empty()) {
                // A file no layer builds would escape the check too.
                found.push_back(file + " is in no layer");
                continue;
            }
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                std::string where = file + ":" + std::to_string(number) + " includes ";
                if (std::regex_search(line, m, quoted) && !mayInclude(layer, layerOf(m[1]))) {
                    found.push_back(where + m[1].str());
                } else if (std::regex_search(line, m, angled) &&
                           ((startsWith(m[1], "SDL") && layer != "platform/sdl") ||
                            (isRules(layer) && !isStandardHeader(m[1])))) {
                    found.push_back(where + "<" + m[1].str() + ">");
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace testsupport
