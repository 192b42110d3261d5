// Where FileUtils looks for the game's files: the roots the build names (an
// asset pack, the generated tree, the source resources), then the folders an
// installed copy keeps beside its binary. The program and the benchmarks
// search the same list.
#pragma once

#include <string>
#include <vector>

namespace tessellon {

// The build's roots alone, in search order.
std::vector<std::string> builtAssetRoots();
// The build's roots, then "assets" beside the binary and "share/tessellon"
// beside its folder.
std::vector<std::string> assetRoots();

} // namespace tessellon
