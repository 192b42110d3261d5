#include "support/LayerRules.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kTop = {"game/GameApp.", "game/EntryHook.", "game/ModeRegistry."};

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The layer of a path relative to the root, "" outside the checked folders;
// a mode is "modes/<name>".
std::string layerOf(const std::string& path) {
    if (std::any_of(kTop.begin(), kTop.end(), [&](const auto& p) { return startsWith(path, p); })) {
        return "game";
    }
    for (const char* folder : {"engine", "platform/sdl", "platform/jni", "platform/web", "app",
                               "frame", "menu", "main"}) {
        if (startsWith(path, std::string(folder) + "/")) {
            return folder == std::string("app") ? "services" : folder;
        }
    }
    if (startsWith(path, "modes/common/")) {
        return "rules";
    }
    if (startsWith(path, "modes/kit/")) {
        return "kit";
    }
    if (startsWith(path, "modes/")) {
        size_t end = path.find('/', 6);
        return end == std::string::npos ? "" : path.substr(0, end);
    }
    return "";
}

// What a layer may include besides itself.
std::set<std::string> below(const std::string& layer) {
    const std::set<std::string> game = {"engine", "services", "rules", "frame"};
    if (layer == "engine" || layer == "rules") {
        return {};
    }
    if (layer == "platform/sdl") {
        return {"engine"};
    }
    if (layer == "services") {
        return {"engine"};
    }
    if (layer == "frame") {
        return {"engine", "services"};
    }
    if (layer == "menu" || layer == "kit") {
        return game;
    }
    if (startsWith(layer, "modes/")) {
        return {"engine", "services", "rules", "frame", "kit"};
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

} // namespace

std::vector<std::string> layerViolations(const fs::path& root) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex sdl(R"(^\s*#\s*include\s*<(SDL[^>]*)>)");
    std::vector<std::string> found;
    for (const char* folder : {"engine", "platform", "app", "frame", "menu", "modes", "main"}) {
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
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                std::string where = file + ":" + std::to_string(number) + " includes ";
                if (std::regex_search(line, m, quoted) && !mayInclude(layer, layerOf(m[1]))) {
                    found.push_back(where + m[1].str());
                } else if (std::regex_search(line, m, sdl) && layer != "platform/sdl") {
                    found.push_back(where + "<" + m[1].str() + ">");
                }
            }
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace testsupport
