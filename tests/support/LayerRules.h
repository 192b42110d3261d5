// The layers of the source tree and which may include which, as the build's
// targets link them (engine at the bottom; the application object and the
// registry of modes at the top, the only code that knows every scene). A
// file's layer is its folder. The frame stands below the modes: it knows no
// board. A mode folder may include itself, the rules in modes/common/, the
// scene kit in modes/kit/ (cell boards over the rules' grids) and the
// layers below, never another mode. SDL headers belong
// to platform/ alone. tools/, tests/ and bench/ are not part of the game and
// are not checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// One message per include that runs against the layers, as
// "frame/GameFrame.cpp:12 includes menu/SceneMenu.h", for the game's folders
// under `root`.
std::vector<std::string> layerViolations(const std::filesystem::path& root);

} // namespace testsupport
