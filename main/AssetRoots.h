// Where FileUtils looks for the game's files. A program installed under
// PREFIX/bin finds PREFIX/share/tessellon (and the asset pack installed as its
// "pack" folder, first) and nothing else; a program in its build tree
// searches the roots the build names (an asset pack, the generated tree, the
// source resources), then "assets" beside itself. The program and the
// benchmarks search the same list.
#pragma once

#include <string>
#include <vector>

namespace tessellon {

// The build's roots alone, in search order.
std::vector<std::string> builtAssetRoots();
// The installed tree, or the build's roots and "assets" beside the binary.
std::vector<std::string> assetRoots();
// "" when one of the roots holds the game's pictures, else a message naming
// the folders searched: a copy of the program taken away from its share/
// folder would otherwise open a black window.
std::string missingAssetsMessage(const std::vector<std::string>& roots);

} // namespace tessellon
