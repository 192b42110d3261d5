// The layers of the source tree and which may include which, as the build's
// targets link them (engine at the bottom; game/, the application object and
// the registry of modes, at the top, the only code that knows every scene).
// A file's layer is its folder: one folder a layer, or for the rules one
// pattern, modes/common/ and every modes/<mode>/rules/. The frame stands
// below the modes: it knows no board. The rules include only one another and
// the standard library: a mode's rules may include modes/common/, never the
// engine or another mode's rules. A mode folder may include itself, its own
// rules, modes/common/, the scene kit in modes/kit/ (cell boards over the
// rules' grids) and the layers below, never another mode. SDL headers belong
// to platform/ alone. tools/, tests/ and bench/ are not part of the game and
// are not checked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// One message per include that runs against the layers, as
// "frame/GameFrame.cpp:12 includes menu/SceneMenu.h", and per file of the
// game's folders under `root` that stands in no layer's folder
// ("modes/Stray.cpp is in no layer").
std::vector<std::string> layerViolations(const std::filesystem::path& root);

} // namespace testsupport
