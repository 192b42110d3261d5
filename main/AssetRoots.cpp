#include "main/AssetRoots.h"

#include <filesystem>
#include <sstream>

#ifndef TESSELLON_ASSET_ROOTS
#define TESSELLON_ASSET_ROOTS ""
#endif

namespace tessellon {

namespace {

// Every asset tree, installed, generated or a full pack, has the menu's
// pictures; a tree without them cannot show the game's first scene.
constexpr const char* kSentinelFolder = "menu";

} // namespace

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
    if (std::filesystem::is_directory(installed / kSentinelFolder, ec)) {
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

std::string missingAssetsMessage(const std::vector<std::string>& roots) {
    std::error_code ec;
    for (const std::string& root : roots) {
        if (std::filesystem::is_directory(std::filesystem::path(root) / kSentinelFolder, ec)) {
            return "";
        }
    }
    std::string message = "cannot find the game's pictures and sounds; looked in";
    if (roots.empty()) {
        message += " no folder";
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        message += (i == 0 ? " " : ", ") + roots[i];
    }
    message +=
        ". Start the installed program (PREFIX/bin/tessellon beside PREFIX/share/tessellon), "
        "or the one in its build tree";
    return message;
}

} // namespace tessellon
