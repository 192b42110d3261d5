#include "main/AssetRoots.h"

#include <filesystem>
#include <sstream>

#ifndef TESSELLON_ASSET_ROOTS
#define TESSELLON_ASSET_ROOTS ""
#endif

namespace tessellon {

std::vector<std::string> builtAssetRoots() {
    std::vector<std::string> roots;
    std::stringstream built(TESSELLON_ASSET_ROOTS);
    for (std::string root; std::getline(built, root, ':');) {
        if (!root.empty()) {
            roots.push_back(root);
        }
    }
    return roots;
}

std::vector<std::string> assetRoots() {
    std::vector<std::string> roots = builtAssetRoots();
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        roots.push_back((exe.parent_path() / "assets").string());
        roots.push_back((exe.parent_path().parent_path() / "share" / "tessellon").string());
    }
    return roots;
}

} // namespace tessellon
