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
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return builtAssetRoots();
    }
    // An installed copy (PREFIX/bin/tessellon) uses its own tree and nothing
    // of the build it came from, which may be gone or rebuilt since.
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "tessellon";
    if (std::filesystem::is_directory(installed / "menu", ec)) {
        std::vector<std::string> roots;
        if (std::filesystem::is_directory(installed / "pack", ec)) {
            roots.push_back((installed / "pack").string());
        }
        roots.push_back(installed.string());
        return roots;
    }
    std::vector<std::string> roots = builtAssetRoots();
    roots.push_back((exe.parent_path() / "assets").string());
    return roots;
}

} // namespace tessellon
