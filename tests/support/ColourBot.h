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
    explicit ColourBot(const nlohmann::json& state);

    // The centres a swipe in `direction` would score, or -1 if it moves
    // nothing.
    int centresAfter(int direction) const;

    // A direction (colourfield::kRight ...), or -1 when no swipe moves.
    int choose(bool hungry) const;

    // down, move and up of a 120-pixel swipe in `direction` from mid-screen.
    static std::vector<std::string> swipeLines(int direction);

private:
    ColourGrid grid_;
};

} // namespace testsupport
