// Where the built assets are: the build's asset roots (TESSELLON_ASSET_ROOTS,
// the same list the program searches), so tests read the files the program
// reads and follow the art when it changes.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The build's asset roots, in search order.
std::vector<std::string> assetRoots();
// The first root's file of that name, or "" when no root has it.
std::string findAsset(const std::string& name);

} // namespace testsupport
