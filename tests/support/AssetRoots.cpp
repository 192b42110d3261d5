/*
 * Joins the name to each root in turn and stops at the first path that exists, so an earlier root
 * shadows a later one.
 */
#include "support/AssetRoots.h"

#include "main/AssetRoots.h"

#include <filesystem>

namespace testsupport {

std::string findAsset(const std::string& name) {
    for (const std::string& root : tessellon::builtAssetRoots()) {
        std::filesystem::path path = std::filesystem::path(root) / name;
        if (std::filesystem::exists(path)) {
            return path.string();
        }
    }
    return "";
}

} // namespace testsupport
