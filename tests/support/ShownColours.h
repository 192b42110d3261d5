// The colours a mode scene's dumped cells show, for the bots that read a
// board from the driver's dump rather than from the rules' "board".
#pragma once

#include "modes/common/Grid.h"

#include <nlohmann/json.hpp>

namespace testsupport {

// `columns` x `rows` of the state's "arrItems" ([column][row] of
// {"visible", "indexColor"}): a cell's colour, kEmpty where it is hidden.
ColourGrid shownColours(const nlohmann::json& state, int columns, int rows);

} // namespace testsupport
