// A simple player of the colour scene, for tests and benchmarks that play
// whole games: from the scene's dumped state (the driver's "state" of
// SceneColor) it tries the four swipes on a copy of the grid and picks one
// that moves something, the one removing the most centres while it is
// `hungry`, else one that removes none, so that the field fills up. It also
// gives the driver lines of that swipe. Design pixels, origin bottom-left.
#pragma once

#include "modes/colour/rules/FieldMatch.h"
#include "modes/colour/rules/FieldShift.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class ColourBot {
public:
    // Reads the grid from a SceneColor state: a hidden cell is empty.
    explicit ColourBot(const nlohmann::json& state) : grid_(8, 8, kEmpty) {
        const auto& columns = state["arrItems"];
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                const auto& cell = columns[x][y];
                grid_.at(x, y) =
                    cell["visible"].get<bool>() ? cell["indexColor"].get<int>() : kEmpty;
            }
        }
    }

    // The centres a swipe in `direction` would score, or -1 if it moves
    // nothing.
    int centresAfter(int direction) const {
        ColourGrid next = grid_;
        if (colourfield::shiftField(next, direction).empty()) {
            return -1;
        }
        return colourfield::matchField(next).centres;
    }

    // A direction (colourfield::kRight ...), or -1 when no swipe moves.
    int choose(bool hungry) const {
        int best = -1;
        int bestCentres = -1;
        for (int d = 0; d < 4; ++d) {
            int centres = centresAfter(d);
            if (centres < 0) {
                continue;
            }
            // Hungry: most centres. Full: fewest, so the field fills.
            int worth = hungry ? centres : 100 - centres;
            if (worth > bestCentres) {
                best = d;
                bestCentres = worth;
            }
        }
        return best;
    }

    // down, move and up of a 120-pixel swipe in `direction` from mid-screen.
    static std::vector<std::string> swipeLines(int direction) {
        static const int dx[4] = {120, -120, 0, 0};
        static const int dy[4] = {0, 0, -120, 120};
        const std::string from = "384 600";
        const std::string to =
            std::to_string(384 + dx[direction]) + " " + std::to_string(600 + dy[direction]);
        return {"down " + from, "move " + to, "up " + to};
    }

private:
    ColourGrid grid_;
};

} // namespace testsupport
