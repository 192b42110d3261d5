// What a dump of the pop scene must always show, for the tests that play it
// through the headless program.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// "" while every cell of "arrItems" is visible exactly where "board" holds
// a colour and shows that colour; otherwise the first cell that does not.
inline std::string cellsDisagree(const nlohmann::json& state) {
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            const nlohmann::json& cell = state["arrItems"][c][r];
            const int colour = state["board"][c][r];
            if (cell["visible"].get<bool>() != (colour != -1) ||
                (colour != -1 && cell["indexColor"] != colour)) {
                return "cell " + std::to_string(c) + "," + std::to_string(r) +
                       " does not show the board";
            }
        }
    }
    return "";
}

} // namespace testsupport
