#include "support/AssetRoots.h"

#include <filesystem>
#include <sstream>

namespace testsupport {

std::vector<std::string> assetRoots() {
    std::vector<std::string> roots;
    std::stringstream in(TESSELLON_ASSET_ROOTS);
    for (std::string root; std::getline(in, root, ':');) {
        if (!root.empty()) {
            roots.push_back(root);
        }
    }
    return roots;
}

std::string findAsset(const std::string& name) {
    for (const std::string& root : assetRoots()) {
        std::filesystem::path path = std::filesystem::path(root) / name;
        if (std::filesystem::exists(path)) {
            return path.string();
        }
    }
    return "";
}

} // namespace testsupport
