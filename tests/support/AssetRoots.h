// Where a test finds a built asset: under the build's asset roots
// (tessellon::builtAssetRoots, the list the program searches first), so tests
// read the files the program reads and follow the art when it changes.
#pragma once

#include <string>

namespace testsupport {

// The first root's file of that name, or "" when no root has it.
std::string findAsset(const std::string& name);

} // namespace testsupport
