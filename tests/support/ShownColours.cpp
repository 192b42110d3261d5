/*
 * Turns dumped cells into a colour grid. The caller's columns and rows must fit the dump, because
 * indexing const json checks no bounds.
 */
#include "support/ShownColours.h"

namespace testsupport {

ColourGrid shownColours(const nlohmann::json& state, int columns, int rows) {
    ColourGrid grid(columns, rows, kEmpty);
    const auto& cells = state["arrItems"];
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const auto& cell = cells[c][r];
            grid.at(c, r) = cell["visible"].get<bool>() ? cell["indexColor"].get<int>() : kEmpty;
        }
    }
    return grid;
}

} // namespace testsupport
